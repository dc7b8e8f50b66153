/*
 * Gives the headwear its building blocks: a hair shell, spikes, ellipsoids and evenly spread
 * directions over the skull. Directions start at the head's centre, and `onSkull` turns one into a
 * surface point and its outward normal. `shell` and `underHair` share the same hairline rule, so
 * loose pieces stay within the shell's edge.
 */
#include "scenes/wardrobe/HeadShapes.h"

#include "scenes/figure/Footballer.h"

namespace tc::headwear {

Quat turnFromUp(Vec3 direction) {
    const Vec3 to = normalized(direction);
    const float cosine = glm::dot(kUp, to);
    // Straight up or down the cross product is zero and gives no axis, so both cases are answered
    // before it.
    if (cosine > 0.9999F) return {};
    if (cosine < -0.9999F) return angleAxis(180, kRight);
    return angleAxis(std::acos(cosine) * kRadToDeg, normalized(glm::cross(kUp, to)));
}

std::pair<Vec3, Vec3> onSkull(Vec3 direction) {
    const Vec3 d = normalized(direction);
    // On an ellipsoid the normal is the direction divided by the radii, not the direction itself.
    return {d * kSkullRadii, normalized(d / kSkullRadii)};
}

void shell(MeshBuilder& mesh, const Hairline& line, const std::function<float(Vec3)>& thickness) {
    mesh.grid({56, 18}, [&](Vec2 at) {
        const float around = at.x * 2 * kPi;
        const float facing = -std::cos(around);
        const float low = facing > 0 ? lerp(line.side, line.front, facing) : lerp(line.side, line.back, -facing);
        // Stops just short of the crown, so `across` never reaches zero. The smooth step packs the
        // rows closer at the hairline and the crown.
        const float height = lerp(low, 1.0F, at.y * at.y * (3 - 2 * at.y) * 0.999F);
        const float across = std::sqrt(1 - height * height);
        const Vec3 d{across * std::sin(around), height, -across * std::cos(around)};
        const auto [point, out] = onSkull(d);
        // The fixed 0.006 keeps even a shell of zero thickness clear of the skull.
        return Vertex{point + out * (0.006F + thickness(d)), out};
    });
}

void spike(MeshBuilder& mesh, Vec3 base, Vec3 direction, float radius, float length) {
    // The builder's transform is saved and put back, so a caller's own placement still holds
    // afterwards.
    const Mat4 pen = mesh.transform;
    mesh.transform = pen * compose(base, turnFromUp(direction));
    const std::array<Vec2, 3> outline{Vec2{radius, 0}, {radius * 0.45F, length * 0.6F}, {0.001F, length}};
    mesh.lathe(outline, 12);
    mesh.transform = pen;
}

void ellipsoid(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Quat turn) {
    const Mat4 pen = mesh.transform;
    mesh.transform = pen * compose(centre, turn, radii);
    mesh.sphere(1, {}, 16);
    mesh.transform = pen;
}

Vec3 spread(int index, int count) {
    // The half step keeps points off the poles: with 80 points the first height is 0.9875.
    const float height = 1 - 2 * (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
    const float across = std::sqrt(1 - height * height);
    const float around = static_cast<float>(index) * 2.39996F;
    return {across * std::sin(around), height, across * std::cos(around)};
}

bool underHair(Vec3 d, const Hairline& line) {
    // Needs a direction that isn't straight up or down, which `spread` never gives.
    const Vec3 flat = normalized(Vec3{d.x, 0, d.z});
    const float low = flat.z > 0 ? lerp(line.side, line.front, flat.z) : lerp(line.side, line.back, -flat.z);
    // The margin keeps pieces from hanging over the shell's edge.
    return d.y > low + 0.06F;
}

} // namespace tc::headwear
