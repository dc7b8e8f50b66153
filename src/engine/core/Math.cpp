/*
 * Builds and takes apart rotations, transforms and boxes for a left-handed space. Directions pass
 * through one normalising helper that yields zero for a vector too short to divide by, and
 * lookRotation tests for that zero before it builds its axes. fromEuler and toEuler rely on the
 * same order of turns, so a change to one needs the matching change in the other.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace tc {

namespace {

// Expects a unit vector. From 0.9 upwards, y is too close to the up axis for a steady cross
// product, so the forward axis takes over.
Vec3 anyPerpendicular(Vec3 direction) {
    return normalized(glm::cross(std::abs(direction.y) < 0.9F ? kUp : kForward, direction));
}

} // namespace

Quat slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

float moveTowards(float current, float goal, float distance) {
    if (std::abs(goal - current) <= distance) return goal;
    return current + (goal > current ? distance : -distance);
}

Vec3 moveTowards(Vec3 current, Vec3 goal, float distance) {
    const float squared = lengthSquared(goal - current);
    if (squared == 0 || squared <= distance * distance) return goal;
    return current + (goal - current) / std::sqrt(squared) * distance;
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6F ? vector / length : Vec3{};
}

Quat angleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, normalized(axis)); }

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-axes[2].y, -1.0F, 1.0F);
    // Pitched straight up or down, yaw and roll turn about the same line. Roll is then set to 0
    // and yaw carries the whole turn.
    const bool upright = std::abs(sinPitch) < 0.99999F;
    const Vec3 radians{std::asin(sinPitch),
                       upright ? std::atan2(axes[2].x, axes[2].z) : std::atan2(-axes[0].z, axes[0].x),
                       upright ? std::atan2(axes[0].y, axes[1].y) : 0};
    // The arc functions also give negative angles: -30 becomes 330, while 30 goes to 390 and back
    // to 30.
    return glm::mod(radians * kRadToDeg + 360.0F, 360.0F);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = normalized(glm::cross(up, z));
    // Looking along `up` itself leaves the cross product empty, so some other sideways axis has to
    // serve.
    if (x == Vec3{}) x = anyPerpendicular(z);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions bring both parts of the quaternion below close to zero, which loses the
    // axis; a half turn about any perpendicular does the job.
    if (cosine < -0.999999F) return angleAxis(180, anyPerpendicular(from));
    // This is the half-angle quaternion before scaling: from x to y it is 1 with axis part (0, 0,
    // 1), which normalises to 90 degrees about z.
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Mat4 inverted(const Mat4& matrix) {
    // Things pop in from a scale of zero, and must not turn into NaNs meanwhile.
    return glm::determinant(matrix) == 0 ? Mat4{0} : glm::inverse(matrix);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 extent = size();
    // Absolute values let each axis only widen the box: a unit cube turned 45 degrees about y
    // becomes about 1.414 wide in x and z.
    const Vec3 spread = glm::abs(Vec3{matrix[0]}) * extent.x + glm::abs(Vec3{matrix[1]}) * extent.y +
                        glm::abs(Vec3{matrix[2]}) * extent.z;
    return around(transformPoint(matrix, centre()), spread);
}

} // namespace tc
