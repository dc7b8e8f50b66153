// When the pitch's components run. A level's controller keeps the default order, 0, and so comes after all of them.
#pragma once

namespace tc::pitchOrder {

inline constexpr int kCamera = -40;
/// Before the ball, which stops pushing forwards once it has been judged.
inline constexpr int kJudge = -30;
/// It prepares the first kick before the level sets its count of shots, so that one is free.
inline constexpr int kBall = -20;
/// For those who watch `LevelManager::shouldreset`, which the ball sets and the level clears.
inline constexpr int kBeforeLevel = -10;

} // namespace tc::pitchOrder
