// The keeper's movements. Those that go to one side go to his right.
#pragma once

#include "scenes/figure/KeyPoses.h"

namespace tc::keeper {

/// Every save lasts this many seconds at normal speed, and is at full stretch after `kStretchSeconds`.
inline constexpr float kSaveSeconds = 1;
inline constexpr float kStretchSeconds = 0.44F;

enum class Height { Low, Middle, High };

KeyPoses idle();
KeyPoses sideStep();
/// `length` is 0 for a ball close by and 1 for a distant one; `spring`, 0 to 1, is how well he gets off the ground.
KeyPoses dive(Height height, float length, float spring);
/// With his body behind the ball, `aside` metres to his right.
KeyPoses block(Height height, float aside, float spring);
/// From where every dive leaves him.
KeyPoses getUp();
/// Standing over a ball that he has caught.
KeyPoses hold();

} // namespace tc::keeper
