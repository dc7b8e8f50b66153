#pragma once

namespace tc {

class World;

/// "Home + ChallengeMode": the list of challenges.
void buildChallengeHome(World& world);
/// "ChallengeLevel": the one that was chosen there.
void buildChallengeLevel(World& world);

} // namespace tc
