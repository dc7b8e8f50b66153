/*
 * Works out where the wall's men stand and fills those places from a pool. setIsWall records
 * whether a wall is wanted, and setWall obeys that flag, so it has to be set first. Both leave the
 * men alone while the tutorial runs.
 */
#include "game/shooting/wall/Wall.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/Modes.h"

namespace tc {

namespace {

constexpr float kDistanceFromBall = 11;
constexpr float kSpacing = 0.5F;
constexpr int kMostMen = 6;
constexpr int kFewestMen = 2;
constexpr float kDegreesPerMan = 10;
constexpr float kSeeThroughAlpha = 0.4F;

} // namespace

std::vector<Vec3> wallSpots(Vec3 ball, Vec3 leftPost, Vec3 rightPost) {
    const float angle = std::atan2(-ball.x, -ball.z) * kRadToDeg;
    // A ball at x = 10, z = -20 gives an angle of about -26.6 degrees, which takes off two men and
    // leaves four. From 40 degrees on, the count stays at two.
    const int men = std::max(kMostMen - static_cast<int>(std::abs(angle) / kDegreesPerMan), kFewestMen);
    // The line starts just outside the near post, and runs in across the goal.
    const Vec3 toPost = (angle < 0 ? rightPost : leftPost) - ball;
    const float step = angle < 0 ? -kSpacing : kSpacing;
    // Finds where the line from ball to post crosses the wall's depth. For that ball and a right
    // post at x = 4, z = 0 it is 10 - 6 * 11 / 20 = 6.7, and the men stand at 7.2, 6.7, 6.2 and
    // 5.7. A ball level with the post would divide by zero, so its own x is used.
    const float onLine = ball.x + (toPost.z == 0 ? 0 : toPost.x * kDistanceFromBall / toPost.z);

    std::vector<Vec3> spots;
    spots.reserve(men);
    for (int i = 0; i < men; ++i)
        spots.emplace_back(onLine + step * static_cast<float>(i - 1), 0, ball.z + kDistanceFromBall);
    return spots;
}

void Wall::awake() {
    share = this;
    if (!inTutorial()) SetActiveWall(false);
}

bool Wall::inTutorial() const { return tutObject && tutObject->tutorial; }

void Wall::setIsWall(bool wanted) {
    _isWall = wanted;
    if (!inTutorial()) SetActiveWall(wanted);
}

void Wall::SetActiveWall(bool active) {
    for (const auto& man : _bodies) man->setActive(active);
    for (const auto& man : _bodiesEditor) man->setActive(active);
}

void Wall::setWall(Vec3 ballPosition) {
    if (inTutorial()) return;
    SetActiveWall(false);
    if (!_isWall) return;

    // Everybody returns to the pool before the draw, so a man may be picked again and none drops
    // out of both lists.
    _bodiesEditor.insert(_bodiesEditor.end(), _bodies.begin(), _bodies.end());
    _bodies.clear();
    for (const Vec3& spot : wallSpots(ballPosition, _poleLeft->position(), _poleRight->position())) {
        // A pool smaller than the number of places gives a shorter wall.
        if (_bodiesEditor.empty()) break;
        const auto drawn = _bodiesEditor.begin() + rng().range(0, static_cast<int>(_bodiesEditor.size()));
        Object& man = *_bodies.emplace_back(*drawn);
        _bodiesEditor.erase(drawn);
        man.setPosition(spot);
        man.lookAt({ballPosition.x, 0, ballPosition.z});
        man.setActive(true);
    }
}

void Wall::setWallAlpha(bool isFront) {
    for (const auto& renderer : _renderers) {
        for (const MaterialPtr& material : renderer->materials) {
            material->blend = isFront ? Blend::Opaque : Blend::Transparent;
            material->color.a = isFront ? 1 : kSeeThroughAlpha;
        }
    }
}

} // namespace tc
