#pragma once

namespace tc {

class World;

/// "Level1": the career level that the carrier holds.
void buildLevel(World& world);

/// Reads the career's tables.
void checkCareerContent();

} // namespace tc
