// Where the pieces of the figure lie on his five textures: what the mesh and the painters agree on.
//
//   Shirt   The front and the back side by side, each flat and as someone looking at it sees it.
//           Below them a sleeve (shoulder to cuff from left to right) and a patch for the collar.
//   Shorts  One leg: round it from left to right, with the outer seam in the middle; hem to waist upwards.
//   Socks   Round from left to right; ankle to knee upwards.
//   Boots   Round from left to right, with the laces in the middle; heel to toe upwards.
//   Skin    The head, with the face in the middle. Below it flat patches of skin, hair and white.
#pragma once

#include "engine/core/Curve.h"

namespace tc::layout {

inline const Rect kShirtFront{{0, 0.25F}, {0.5F, 1}};
inline const Rect kShirtBack{{0.5F, 0.25F}, {1, 1}};
inline const Rect kSleeve{{0.02F, 0.02F}, {0.72F, 0.22F}};
inline const Vec2 kCollarPatch{0.9F, 0.1F};
/// The metres of the figure at rest that a shirt panel spans.
inline const Rect kShirtSpan{{-0.21F, 0.95F}, {0.21F, 1.58F}};

inline const Rect kHead{{0, 0.125F}, {1, 1}};
inline const Vec2 kSkinPatch{0.17F, 0.05F};
inline const Vec2 kHairPatch{0.5F, 0.05F};
inline const Vec2 kWhitePatch{0.83F, 0.05F};

// Heights on the head, in metres above the ground.
inline constexpr float kChinY = 1.59F;
inline constexpr float kMouthY = 1.648F;
inline constexpr float kNoseY = 1.682F;
inline constexpr float kEyeY = 1.72F;
inline constexpr float kCrownY = 1.835F;
inline constexpr float kEyeX = 0.036F;

/// Degrees from the nose, for a place across the head's texture. The face gets most of the room.
inline float headAngle(float u) {
    const float fromMiddle = 2 * u - 1;
    return 180 * fromMiddle * (0.35F + 0.65F * fromMiddle * fromMiddle);
}

/// The height at which the hair begins, this many degrees from the nose.
inline float hairlineY(float degrees) {
    static const Curve line = Curve{{0, 1.779F},  {38, 1.783F},  {54, 1.768F},  {66, 1.738F}, {75, 1.7F},
                                    {86, 1.728F}, {106, 1.722F}, {128, 1.675F}, {180, 1.655F}}
                                  .smoothed();
    return line.evaluate(std::abs(degrees));
}

} // namespace tc::layout
