/*
 * Cuts the unit sphere into the panels of a stitched ball and maps directions to them and to the
 * texture. The panels come from an icosahedron, are built on first use and are then shared by the
 * mesh and the paint. ballUv and ballDirection undo each other within a disc, so a change to one
 * needs the same change in the other.
 */
#include "scenes/pitch/BallPanels.h"

#include <numbers>

namespace tc {

namespace {

constexpr int kPentagons = 12;
/// How far from its pole each disc reaches: past the equator by more than half a panel.
constexpr float kDiscReach = 116 * kDegToRad;

std::vector<Vec3> icosahedron() {
    std::vector<Vec3> points;
    for (const float a : {-1.0F, 1.0F}) {
        for (const float b : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>})
            points.insert(points.end(), {normalized({0, a, b}), normalized({a, b, 0}), normalized({b, 0, a})});
    }
    return points;
}

// On the unit sphere the dot product of adjoining points is 0.447, and of others -0.447 or -1, so
// 0.4 parts them cleanly.
bool neighbours(Vec3 a, Vec3 b) { return a != b && glm::dot(a, b) > 0.4F; }
Vec3 thirdOfTheWay(Vec3 from, Vec3 to) { return normalized(2.0F * from + to); }

BallPanel panelOf(Vec3 centre, std::vector<Vec3> corners) {
    // The first corner, flattened onto the panel's plane, serves as twelve o'clock for the
    // clockwise sort. A corner right opposite may come out at pi or -pi, and so last or first, but
    // the order round the panel is the same.
    const Vec3 up = normalized(corners[0] - centre * glm::dot(corners[0], centre));
    const Vec3 right = glm::cross(centre, up);
    std::ranges::sort(corners, {}, [&](Vec3 each) { return std::atan2(glm::dot(each, right), glm::dot(each, up)); });
    return {centre, std::move(corners)};
}

/// Cutting the points off an icosahedron leaves a pentagon for each, and a hexagon of each face.
std::vector<BallPanel> cutPanels() {
    const std::vector<Vec3> points = icosahedron();
    std::vector<BallPanel> panels;
    // Pentagons have to go in first: panelSpotAt tells them from hexagons by an index below
    // kPentagons.
    for (const Vec3& point : points) {
        std::vector<Vec3> corners;
        for (const Vec3& other : points) {
            if (neighbours(point, other)) corners.push_back(thirdOfTheWay(point, other));
        }
        panels.push_back(panelOf(point, corners));
    }
    // Taking a, b and c in rising order meets each of the 20 faces once. Its corners are listed
    // round the face, though in either sense, which panelOf settles.
    for (auto a = points.begin(); a != points.end(); ++a) {
        for (auto b = a + 1; b != points.end(); ++b) {
            for (auto c = b + 1; c != points.end(); ++c) {
                if (!neighbours(*a, *b) || !neighbours(*b, *c) || !neighbours(*c, *a)) continue;
                panels.push_back(panelOf(normalized(*a + *b + *c),
                                         {thirdOfTheWay(*a, *b), thirdOfTheWay(*b, *a), thirdOfTheWay(*b, *c),
                                          thirdOfTheWay(*c, *b), thirdOfTheWay(*c, *a), thirdOfTheWay(*a, *c)}));
            }
        }
    }
    return panels;
}

} // namespace

const std::vector<BallPanel>& ballPanels() {
    static const std::vector<BallPanel> panels = cutPanels();
    return panels;
}

PanelSpot panelSpotAt(Vec3 direction) {
    // Each panel's plane, scaled so that the one a direction passes through has the largest product with it.
    static const std::vector<Vec3> planes = [] {
        std::vector<Vec3> list;
        // A panel's corners are equally far along its centre's direction, so the first will do;
        // the product is then 1 on the panel's plane.
        for (const BallPanel& each : ballPanels()) list.push_back(each.centre / glm::dot(each.centre, each.corners[0]));
        return list;
    }();

    int nearest = 0;
    Vec2 best{-1, -1};
    for (int i = 0; i < std::ssize(planes); ++i) {
        const float product = glm::dot(planes[i], direction);
        if (product > best.x) nearest = i;
        // Keeps the two largest products. From (1.0, 0.8), a product of 0.9 gives (1.0, 0.9) and
        // 1.1 gives (1.1, 1.0). The comparison above needs the old maximum, so it comes first.
        best = {std::max(best.x, product), std::clamp(product, best.y, best.x)};
    }
    constexpr float kSpacing = 0.73F;
    // On a seam the two best products are equal, which makes the distance 0.
    return {nearest, nearest < kPentagons, glm::distance(direction, ballPanels()[nearest].centre),
            (best.x - best.y) / kSpacing};
}

Vec2 ballUv(Vec3 direction, bool fromAbove) {
    const float fromPole = std::acos(std::clamp(fromAbove ? direction.y : -direction.y, -1.0F, 1.0F));
    // The equator lies at 90 / 116 = 0.78 of the disc's radius; the rim beyond it holds the panels
    // that cross over.
    const Vec2 onDisc = Vec2{normalized({direction.x, direction.z, 0})} * (fromPole / kDiscReach);
    return Vec2{fromAbove ? 0.25F : 0.75F, 0.5F} + onDisc * Vec2{0.25F, 0.5F};
}

Vec3 ballDirection(Vec2 uv) {
    const bool fromAbove = uv.x < 0.5F;
    const Vec2 onDisc = (uv - Vec2{fromAbove ? 0.25F : 0.75F, 0.5F}) / Vec2{0.25F, 0.5F};
    const float fromPole = glm::length(onDisc) * kDiscReach;
    return normalized({onDisc.x, 0, onDisc.y}) * std::sin(fromPole) + (fromAbove ? kUp : -kUp) * std::cos(fromPole);
}

} // namespace tc
