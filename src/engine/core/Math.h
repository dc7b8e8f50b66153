// Vectors and rotations. Space is left-handed: x to the right, y up, z forward.
// Angles are degrees, applied about z, then x, then y.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace tc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// From `from` to `to`; `t` is held to 0..1.
inline float lerp(float from, float to, float t) { return from + (to - from) * clamp01(t); }
inline Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * clamp01(t); }
inline Vec3 lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * clamp01(t); }
Quat slerp(Quat from, Quat to, float t);

/// Where `value` lies between `from` and `to`, held to 0..1.
inline float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// The nearest integer; a half goes to the even neighbour.
inline int roundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

/// One step of at most `distance` towards `goal`, landing on it exactly.
float moveTowards(float current, float goal, float distance);
Vec3 moveTowards(Vec3 current, Vec3 goal, float distance);

inline float lengthSquared(Vec3 vector) { return glm::dot(vector, vector); }
inline bool samePoint(Vec3 a, Vec3 b) { return lengthSquared(a - b) < 1e-10F; }

/// Unit length, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 vector);

Quat angleAxis(float degrees, Vec3 axis);
Quat fromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction onto another.
Quat fromToRotation(Vec3 from, Vec3 to);

Mat4 compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
Mat4 inverted(const Mat4& matrix);
inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4{point, 1}; }

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect clippedTo(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0F; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    /// The box around this one once it has been moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

} // namespace tc
