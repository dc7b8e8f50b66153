#include "game/shooting/scenery/GoalNet.h"

#include "engine/scene/Time.h"

namespace tc {

namespace {

/// How near the ball's centre must come to a knot to catch it, and how wide a patch it then drags along.
constexpr float kTouchDistance = 0.42F;
constexpr float kPatchRadius = 1.0F;
/// In metres per second. Anything faster than a shot is the ball being put back on its spot.
constexpr float kSlowestHit = 1;
constexpr float kHardestHit = 13;
constexpr float kFastestShot = 70;
/// Per second squared: the pull of a knot's neighbours, and of its place of rest.
constexpr float kTension = 70;
constexpr float kSpring = 24;
constexpr float kDamping = 3.6F;
constexpr float kLongestStep = 0.02F;
constexpr float kSettleSeconds = 3;
constexpr float kSecondsBetweenHits = 0.5F;

/// Calls `visit` with the index of each vertex of the sheet that is free to move.
template <class Visit> void forEachFreeKnot(const GoalNet::Sheet& sheet, const Visit& visit) {
    for (int row = 1; row < sheet.cells.y; ++row) {
        for (int column = 1; column < sheet.cells.x; ++column)
            visit(sheet.firstVertex + row * (sheet.cells.x + 1) + column);
    }
}

} // namespace

GoalNet::GoalNet(MeshPtr mesh, std::vector<Sheet> sheets)
    : mesh_(std::move(mesh)), sheets_(std::move(sheets)), reach_(mesh_->bounds()) {
    reach_ = {reach_.min - kTouchDistance, reach_.max + kTouchDistance};
    for (const Vertex& vertex : mesh_->vertices) knots_.push_back({vertex.position});
}

void GoalNet::lateUpdate() {
    const float elapsed = Time::delta();
    if (elapsed <= 0) return;
    if (ball) feelBall(elapsed);
    if (restlessFor_ <= 0) return;

    restlessFor_ -= elapsed;
    const float steps = std::ceil(elapsed / kLongestStep);
    for (int i = 0; i < static_cast<int>(steps); ++i) {
        for (const Sheet& sheet : sheets_) ripple(sheet, elapsed / steps);
    }
    shapeMesh();
}

void GoalNet::feelBall(float elapsed) {
    const Vec3 here = object().pointToLocal(ball->position());
    const Vec3 velocity = (here - std::exchange(lastSeen_, here)) / elapsed;
    if (glm::length(velocity) > kFastestShot || !reach_.contains(here)) return;

    bool hit = false;
    for (const Sheet& sheet : sheets_) hit |= push(sheet, here, velocity);
    if (!hit) return;
    if (restlessFor_ < kSettleSeconds - kSecondsBetweenHits) onHit.raise();
    restlessFor_ = kSettleSeconds;
}

bool GoalNet::push(const Sheet& sheet, Vec3 point, Vec3 velocity) {
    const float speed = glm::dot(velocity, sheet.outwards);
    if (std::abs(speed) < kSlowestHit) return false;
    bool touches = false;
    forEachFreeKnot(sheet, [&](int i) {
        const Vec3 towards = knots_[i].rest - point;
        touches |= glm::length(towards) < kTouchDistance && glm::dot(towards, sheet.outwards) * speed > 0;
    });
    if (!touches) return false;

    // The ball is braked before it gets this far, so even a slow one is given a fair bulge.
    const float strength = std::copysign(std::sqrt(kHardestHit * std::min(std::abs(speed), kHardestHit)), speed);
    forEachFreeKnot(sheet, [&](int i) {
        const float given =
            strength * glm::smoothstep(0.0F, kPatchRadius, kPatchRadius + 0.2F - glm::distance(knots_[i].rest, point));
        if (std::abs(given) > std::abs(knots_[i].speed)) knots_[i].speed = given;
    });
    return true;
}

void GoalNet::ripple(const Sheet& sheet, float step) {
    const int stride = sheet.cells.x + 1;
    forEachFreeKnot(sheet, [&](int i) {
        Knot& knot = knots_[i];
        const float around =
            knots_[i - 1].bulge + knots_[i + 1].bulge + knots_[i - stride].bulge + knots_[i + stride].bulge;
        knot.speed += (kTension * (around - 4 * knot.bulge) - kSpring * knot.bulge - kDamping * knot.speed) * step;
    });
    forEachFreeKnot(sheet, [&](int i) { knots_[i].bulge += knots_[i].speed * step; });
}

void GoalNet::shapeMesh() {
    for (const Sheet& sheet : sheets_) {
        forEachFreeKnot(sheet, [&](int i) {
            // A stretched net also sags, which is what shows of a bulge from straight in front.
            const Knot& knot = knots_[i];
            const float sag = 0.45F * std::abs(knot.bulge) * std::min(knot.rest.y, 1.0F);
            mesh_->vertices[i].position = knot.rest + sheet.outwards * knot.bulge - kUp * sag * (1 - sheet.outwards.y);
            mesh_->vertices[i].color = shadeOf(knot.bulge).packed();
        });
    }
    mesh_->changed();
}

} // namespace tc
