// The measures of the pitch, in metres, and the tags of what the ball can hit.
// The goal's centre is the origin, its line is z = 0, and kicks come from negative z.
#pragma once

#include "engine/core/Math.h"

namespace tc::field {

inline constexpr float kBallRadius = 0.16F;

/// Inside the frame.
inline constexpr float kGoalWidth = 7.32F;
inline constexpr float kGoalHeight = 2.44F;
inline constexpr float kPostRadius = 0.06F;
/// The axes of the posts and of the bar, which the net's sides and level roof run back from.
inline constexpr float kPostX = kGoalWidth / 2 + kPostRadius;
inline constexpr float kBarY = kGoalHeight + kPostRadius;
inline constexpr float kNetDepth = 2;
/// The advertising boards behind the goal.
inline constexpr float kBoardsZ = 5.5F;
inline constexpr float kBoardsHeight = 1;

/// The scoring areas: a band under the bar, a strip inside each post, and the corners where they meet.
inline constexpr float kTopAreaHeight = 0.9F;
inline constexpr float kSideAreaWidth = 1.3F;

/// The target board's rings, from the centre outwards.
inline constexpr float kRingRadii[] = {0.36F, 0.7F, 1.04F};
inline constexpr float kHoopRadius = 0.66F;

/// Colliders on this layer are not seen by the ray that aims a kick.
inline constexpr int kUnaimedLayer = 2;

} // namespace tc::field

namespace tc::tags {

inline constexpr const char* kBall = "Ball";
inline constexpr const char* kGround = "ground";
inline constexpr const char* kNet = "Net";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kBanner = "TarskBanner";
inline constexpr const char* kObstacle = "Obstacle";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kGoalKeeper = "GoalKeeper";
inline constexpr const char* kGoalZone = "GoalZone";

} // namespace tc::tags
