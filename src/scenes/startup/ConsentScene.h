#pragma once

namespace tc {

class World;

void buildConsent(World& world);

} // namespace tc
