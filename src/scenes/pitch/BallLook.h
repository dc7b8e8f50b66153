// The ball as it is seen: its two models and their paint, its shadow, its trail, and the fireball's flames.
#pragma once

#include "engine/render/Material.h"

namespace tc {

class Object;
class TrailRenderer;

enum class BallShape { Hexagonal, Esferoidal };

/// The first five follow the 32 stitched panels of a hexagonal ball; the others suit a smooth one.
enum class BallPattern { Classic, Stars, Rings, Patchwork, Triangles, Swirl, Bands, Petals, Flames };

struct BallPaint {
    BallPattern pattern = BallPattern::Classic;
    Color base = kWhite;
    Color first = Color::hex(0x121A30);
    Color second = Color::hex(0x121A30);
};

/// The paint's colour in a direction from the ball's centre.
Color ballColor(const BallPaint& paint, Vec3 direction);
/// Fits both models.
TexturePtr paintBall(const BallPaint& paint);
MaterialPtr makeBallMaterial(const BallPaint& paint = {});
/// A child named "Hexagonal" or "Esferoidal".
Object& addBallModel(Object& parent, BallShape shape, float radius, MaterialPtr material);

struct BallLook {
    /// Holds both models, and the `Animator` that rolls them at the pace of its float "BallSpeed".
    Object& spinner;
    Object& hexagonal;
    /// Starts hidden.
    Object& spherical;
    MaterialPtr hexagonalMaterial;
    MaterialPtr sphericalMaterial;
    TrailRenderer& trail;
    /// The child "Flames", whose `Animator` has the bool "FlamesIn".
    Object& flames;
};

BallLook addBallLook(Object& ball, float radius);
/// A soft spot, to be kept on the grass under the ball.
Object& addBallShadow(Object& parent, float radius);

/// A streak that runs from `head`, at the ball, to `tail`.
TexturePtr paintTrail(Color head = kWhite, Color tail = Color::hex(0xD6E6FF));
TexturePtr paintFireTrail();

/// Fire on a ball, and round the edges of a camera's view: each a child whose `Animator` has the bool "FlamesIn".
Object& addBallFlames(Object& ball, float radius);
Object& addCameraFlames(Object& camera);

} // namespace tc
