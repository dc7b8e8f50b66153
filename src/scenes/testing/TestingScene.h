// "Testing": the developer's benches on the shared pitch, one at a time under a menu. Only a developer reaches it.
#pragma once

namespace tc {

class World;

enum class Bench { Tuning, Replay, Keeping, Match, Drawing, Challenge, Demo, Trial };

/// The bench that the next build of the scene opens.
void chooseBench(Bench bench);
void buildTesting(World& world);

} // namespace tc
