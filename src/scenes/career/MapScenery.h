#pragma once

namespace tc {

class Object;

/// The pitches, which lie under the path.
void addMapLawns(Object& content);
/// The goals and stands, which the path passes under.
void addMapStands(Object& content);

} // namespace tc
