/*
 * Paints the ground of the career map: striped lawns with chalk markings and loose gear, a sky
 * above the last one, then goals, stands and cup names. Both public functions walk the cups from
 * the bottom up and take their heights from `map::pitchStart`, so the layout constants move
 * everything together. They are separate calls so that the path can be added between them.
 */
#include "scenes/career/MapScenery.h"

#include "game/career/Cups.h"
#include "scenes/career/MapLayout.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

constexpr Color kChalk = kWhite.withAlpha(0.5F);
constexpr float kLineWidth = 2.5F;

// Takes the lower edge, while a band is placed by its middle: a bottom of 100 and a height of 50
// give a middle of 125.
Place across(float bottom, float height) { return place::band(0, bottom + height / 2, height); }

void mark(Object& pitch, const Place& where, float radius = 0) {
    // The fill is fully transparent, so that just the outline shows and the grass stays visible
    // inside it.
    kit::shape(pitch, "Line", where, kChalk.withAlpha(0), radius).outlined(kChalk, kLineWidth);
}

void addMarkings(Object& lawn, int cup) {
    Object& pitch =
        addRect(lawn, "Markings",
                map::at({0, map::pitchStart(cup) + map::kPitchLength / 2}, {map::kPitchWidth, map::kPitchLength}));
    mark(pitch, place::fill());
    mark(pitch, place::centre({}, {132, 132}), kit::kRound);
    kit::shape(pitch, "Halfway", place::band(0.5F, 0, kLineWidth, kLineWidth), kChalk);
    kit::shape(pitch, "Spot", place::centre({}, {8, 8}), kChalk, kit::kRound);
    for (const Vec2& box : {Vec2{232, 150}, Vec2{150, 50}}) {
        // Places are given by their centre, so half the height puts the box's edge on the goal
        // line: 75 for the box that is 150 deep.
        mark(pitch, place::top({0, -box.y / 2}, box));
        mark(pitch, place::bottom({0, box.y / 2}, box));
    }
}

void addStripes(Object& lawn, const Cup& cup, float bottom, float length) {
    constexpr float kStripe = map::kPitchLength / 16;
    kit::shape(lawn, "Grass", across(bottom, length), cup.light);
    // Draws the dark stripes over light grass, skipping every second one, and stops when a whole
    // stripe no longer fits. A stripe is 940 / 16 = 58.75, so a length of 1121 holds 19 and gets
    // dark ones at 0, 2 and so on up to 18.
    for (int i = 0; static_cast<float>(i + 1) * kStripe <= length; i += 2)
        kit::shape(lawn, "Stripe", across(bottom + static_cast<float>(i) * kStripe, kStripe), cup.dark);
}

/// Training gear, left lying in the bends of the path.
void addClutter(Object& lawn, int cup) {
    // Odd cups are mirrored, as `levelSpot` mirrors the path, so the gear stays in its bends.
    const float side = cup % 2 == 0 ? 1 : -1;
    const auto spot = [&](Vec2 point, float size) {
        return map::at({side * point.x, map::pitchStart(cup) + point.y}, Vec2{size});
    };
    for (const Vec2& cone : {Vec2{-122, 266}, Vec2{-98, 290}, Vec2{-74, 314}, Vec2{126, 500}, Vec2{102, 524}})
        kit::picture(lawn, "Cone", "Career/cone", spot(cone, 22));
    for (const Vec2& ball : {Vec2{-60, 276}, Vec2{-104, 704}, Vec2{-84, 692}}) {
        // `spot` multiplies x by `side` again, so `side * 2` ends up as 2 on both kinds of pitch
        // and the shadows fall the same way.
        kit::shape(lawn, "Shadow", spot(ball + Vec2{side * 2, -3}, 16), kit::kWell.withAlpha(0.3F), kit::kRound);
        kit::icon(lawn, "Ball", "ball", spot(ball, 19));
    }
}

} // namespace

void addMapLawns(Object& content) {
    // Each lawn begins under the stand before it, and the first goes on below the map's edge, for when it is pulled up.
    constexpr float kLeadIn = map::kPitchLength / 16;
    // Keep this an even number of stripes. The first lawn starts that much lower, and an odd
    // number would swap its light and dark against the other lawns.
    constexpr float kOverscroll = 8 * kLeadIn;
    Object& lawns = addRect(content, "Lawns");
    for (int cup = 0; cup < kCupsPerStage; ++cup) {
        const float before = kLeadIn + (cup == 0 ? kOverscroll : 0);
        // A lawn ends 57.75 below the next pitch's start, where the next lawn begins at 58.75
        // below. The extra 1 is this overlap, which leaves no seam.
        addStripes(lawns, cupTable().at(cup), map::pitchStart(cup) - before, map::kCupLength + before - kLeadIn + 1);
        addMarkings(lawns, cup);
        addClutter(lawns, cup);
    }
    const float summit = map::pitchStart(kCupsPerStage) - kLeadIn;
    // Reaches beyond the map's upper edge by `kOverscroll - kLeadIn`, 411.25, to cover the view
    // when the map is pulled down.
    kit::shape(lawns, "Sky", across(summit, map::kSummit + kOverscroll), {kit::kWell, Color::hex(0x3A3482)});
}

void addMapStands(Object& content) {
    Object& stands = addRect(content, "Stands");
    for (int cup = 0; cup < kCupsPerStage; ++cup) {
        const float goalLine = map::pitchStart(cup) + map::kPitchLength;
        // The stand covers 36 to 140 above the goal line. The next lawn starts at 121.25 above it,
        // so that edge is hidden behind the stand.
        kit::picture(stands, "Stand", "Career/stand", across(goalLine + 36, 104)).fit = Image::Fit::Cover;
        kit::picture(stands, "Goal", "Career/goal", map::at({0, goalLine + 22}, {120, 50}));
    }
    for (int cup = 0; cup < kCupsPerStage; ++cup) {
        const Cup& named = cupTable().at(cup);
        kit::ribbon(stands, "Cup", named.nameKey, map::at({0, map::pitchStart(cup) - (cup == 0 ? 10 : 36)}, {170, 30}),
                    cup % 2 == 0 ? kit::kBlue : kit::kRed);
    }
}

} // namespace tc
