// Where things lie on the career map: one pitch for each cup, end to end, with a stand behind each goal.
// Positions are layout units from the middle of the map's lower edge.
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/career/LevelTable.h"

namespace tc::map {

inline constexpr float kPitchLength = 940;
inline constexpr float kPitchWidth = 310;
/// A pitch, its goal and its stand.
inline constexpr float kCupLength = 1120;
/// Room for the home screen's lower bar.
inline constexpr float kApron = 100;
/// Room for the last trophy, under the top bar.
inline constexpr float kSummit = 290;
inline constexpr float kLength = kApron + kCupsPerStage * kCupLength + kSummit;

/// The near goal line of a cup's pitch. Cups count from 0.
inline float pitchStart(int cup) { return kApron + static_cast<float>(cup) * kCupLength; }

/// The path winds up each pitch to the tournament on the penalty spot, mirrored from one cup to the next.
inline Vec2 levelSpot(int level) {
    constexpr std::array<Vec2, kLevelsPerCup> kPath{Vec2{0, 62},   Vec2{-74, 124}, Vec2{-8, 190},  Vec2{74, 240},
                                                    Vec2{84, 332}, Vec2{4, 392},   Vec2{-78, 446}, Vec2{-84, 540},
                                                    Vec2{-4, 598}, Vec2{78, 654},  Vec2{70, 750},  Vec2{0, 830}};
    const int cup = (level - 1) / kLevelsPerCup;
    const Vec2& spot = kPath.at((level - 1) % kLevelsPerCup);
    return {cup % 2 == 0 ? spot.x : -spot.x, pitchStart(cup) + spot.y};
}

/// Off the path, on the side of the nearer touchline.
inline Vec2 besideLevel(int level) {
    const Vec2 spot = levelSpot(level);
    const bool central = std::abs(spot.x) < 20;
    // In the middle of the pitch the path runs diagonally, and leaves room under its next leg.
    if (central && level < kLevelsPerStage) return spot + Vec2{levelSpot(level + 1).x > spot.x ? 58 : -58, -14};
    return spot + Vec2{spot.x < 0 ? -52 : 52, 4};
}

inline Place at(Vec2 position, Vec2 size) { return place::bottom(position, size); }

} // namespace tc::map
