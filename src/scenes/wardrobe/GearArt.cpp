/*
 * Loads the wardrobe's tables once and paints from them, both the textures worn in play and the
 * small pictures in the grid. A texture path is matched to a folder and a number, which picks a
 * table entry for the kit painters. The grid's pictures are computed point by point instead:
 * distance functions describe the shapes, `coverage` softens their edges and `inked` layers them
 * with an outline. Prices are filled in step with the tables, so the length of a price list is
 * also the item count. `checkWardrobeContent` holds that count to the expected number.
 */
#include "scenes/wardrobe/GearArt.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Table.h"
#include "engine/core/Fault.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/pitch/BallLook.h"

#include <charconv>

namespace tc {

namespace {

using Gear = CustomizationManager::GearType;

// One row dresses both legs and feet: the "Pants/" and "Socks/" textures of a number come from the
// same entry.
struct Shorts {
    Color base;
    Color trim;
    Color socks;
    Color socksTrim;
};

struct Boots {
    Color base;
    Color accent;
};

// The trail belongs to the ball, so "Trails/" numbers index this table too.
struct Ball {
    BallPaint paint;
    Color trail;
    Color trailTail;
};

struct GearTables {
    std::vector<ShirtDesign> shirts;
    std::vector<Shorts> shorts;
    std::vector<Boots> boots;
    std::vector<Ball> balls;
    std::vector<Complexion> skins;
    // Indexed by gear type, then by item.
    std::array<std::vector<int>, CustomizationManager::kCategories> prices;
};

BallPattern readBallPattern(const Table::Row& row) {
    // The word's place in this list becomes the enumerator, so the list must keep the order of
    // `BallPattern`.
    return static_cast<BallPattern>(row.choice(
        "pattern", {"classic", "stars", "rings", "patchwork", "triangles", "swirl", "bands", "petals", "flames"}));
}

GearTables loadTables() {
    GearTables tables;
    for (const Table::Row& row : Table::load("shirts")) {
        tables.shirts.push_back({readKitPattern(row, "pattern"), row.color("base"), row.color("second"),
                                 row.color("trim"), row.integer("number", 0, 99)});
        tables.prices[Gear::SHIRT].push_back(row.integer("price", 0));
    }
    for (const Table::Row& row : Table::load("shorts")) {
        tables.shorts.push_back({row.color("shorts"), row.color("trim"), row.color("socks"), row.color("socksTrim")});
        tables.prices[Gear::PANTS].push_back(row.integer("price", 0));
    }
    for (const Table::Row& row : Table::load("boots")) {
        tables.boots.push_back({row.color("base"), row.color("accent")});
        tables.prices[Gear::BOOTS].push_back(row.integer("price", 0));
    }
    for (const Table::Row& row : Table::load("balls")) {
        const BallPattern pattern = readBallPattern(row);
        // The table's size before the push is this row's item number, so the check has to come
        // before `push_back`.
        const bool smooth = isSpheroidalBall(static_cast<int>(tables.balls.size()));
        // Relies on the smooth patterns standing from `Swirl` onwards in the enumeration.
        if (smooth != (pattern >= BallPattern::Swirl)) row.fail("a smooth ball needs a smooth pattern, and no other");
        tables.balls.push_back({{pattern, row.color("base"), row.color("first"), row.color("second")},
                                row.color("trail"),
                                row.color("trailTail")});
        tables.prices[Gear::BALLS].push_back(row.integer("price", 0));
    }
    for (const Table::Row& row : Table::load("skins")) {
        tables.skins.push_back({row.color("skin"), row.color("hair")});
        // Skins are free, but they still need an entry so that they are counted.
        tables.prices[Gear::SKINS].push_back(0);
    }
    return tables;
}

const GearTables& tables() {
    // Read at first use. If loading throws, nothing is kept and the next call loads again.
    static const GearTables loaded = loadTables();
    return loaded;
}

template <class Entry> const Entry* entry(const std::vector<Entry>& table, int item) {
    // Null for any item out of range, which includes the -1 that `itemOf` returns.
    return item >= 0 && item < std::ssize(table) ? &table[item] : nullptr;
}

/// The item that a path under the customization folder names, counted from 0; -1 for none.
int itemOf(std::string_view rest, std::string_view folder) {
    if (!rest.starts_with(folder)) return -1;
    const std::string_view digits = rest.substr(folder.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must fill the rest of the path and fit an int. "Shirts/3" gives 2, while
    // "Shirts/0", "Shirts/" and "Shirts/3a" give -1.
    if (error != std::errc{} || end != digits.data() + digits.size() || number < 1) return -1;
    return number - 1;
}

TexturePtr paintBallItem(int item, bool smooth) {
    const Ball* ball = entry(tables().balls, item);
    // A ball is found only under the folder of its own kind; under the other one the result is
    // null.
    return ball && isSpheroidalBall(item) == smooth ? paintBall(ball->paint) : nullptr;
}

TexturePtr paintGear(std::string_view rest) {
    const GearTables& all = tables();
    // A folder that doesn't match gives -1, then a null entry, and the next folder is tried. A
    // number past the table's end falls through in the same way to the null at the end.
    if (const int item = itemOf(rest, "Shirts/"); const ShirtDesign* shirt = entry(all.shirts, item))
        return paintShirt(*shirt);
    if (const Shorts* shorts = entry(all.shorts, itemOf(rest, "Pants/")))
        return paintShorts(shorts->base, shorts->trim);
    if (const Shorts* shorts = entry(all.shorts, itemOf(rest, "Socks/")))
        return paintSocks(shorts->socks, shorts->socksTrim);
    if (const Boots* boots = entry(all.boots, itemOf(rest, "Botas/"))) return paintBoots(boots->base, boots->accent);
    if (const Complexion* skin = entry(all.skins, itemOf(rest, "Skins/"))) return paintSkin(*skin);
    if (const Ball* ball = entry(all.balls, itemOf(rest, "Trails/"))) return paintTrail(ball->trail, ball->trailTail);
    if (const int item = itemOf(rest, "Pelotas/Esferoidal/"); item >= 0) return paintBallItem(item, true);
    if (const int item = itemOf(rest, "Pelotas/Hexagonal/"); item >= 0) return paintBallItem(item, false);
    return nullptr;
}

// The grid's pictures are drawn with signed distances in a square from -1 to 1, positive inside.

constexpr float kBlur = 0.025F;
constexpr Color kOutline = Color::hex(0x0B1B3A);

// Rises from 0 at 0.0125 outside the edge, through 0.5 on it, to 1 at 0.0125 inside. In a 96 pixel
// picture that blur is a little over one pixel wide.
float coverage(float inside) { return clamp01(inside / kBlur + 0.5F); }

float roundBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    // At the centre of a box with halves 0.5 and 0.72 and radius 0.08, q is (-0.42, -0.64) and the
    // result is 0.08 + 0.42 = 0.5, the distance to the nearest side.
    const Vec2 q = glm::abs(p - centre) - half + radius;
    return radius - glm::length(glm::max(q, Vec2{0})) - std::min(std::max(q.x, q.y), 0.0F);
}

float capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 along = b - a;
    // The clamp holds the nearest point between the two ends, which rounds them off. The ends must
    // differ, or this divides by zero.
    const float t = clamp01(glm::dot(p - a, along) / glm::dot(along, along));
    return radius - glm::length(p - a - along * t);
}

/// The shape in its colour over `under`, edged with ink.
Color inked(Color under, float inside, Color color) {
    // The ink reaches 0.06 past the shape, about three pixels, and the colour then covers it on
    // the inside.
    return lerp(lerp(under, kOutline, coverage(inside + 0.06F)), color, coverage(inside));
}

Color shirtIcon(const ShirtDesign& design, Vec2 p) {
    const Vec2 neck{0, 0.66F};
    const float body = roundBox(p, {0, -0.12F}, {0.5F, 0.72F}, 0.08F);
    const float sleeves =
        std::max(capsule(p, {-0.42F, 0.42F}, {-0.82F, 0.02F}, 0.2F), capsule(p, {0.42F, 0.42F}, {0.82F, 0.02F}, 0.2F));
    const float hole = 0.2F - glm::length(p - neck);
    // With distances positive inside, `max` joins shapes, `min` keeps what they share and a minus
    // sign cuts one out: here body or sleeves, without the neck.
    const float shirt = std::min(std::max(body, sleeves), -hole);
    // The front of a shirt spans about 0.42 by 0.63 metres.
    const Vec2 metres{p.x * 0.24F, (p.y + 0.84F) * 0.4F};
    Color cloth = lerp(design.base, design.second, patternShare(design.pattern, metres, 0.006F));
    // A ring round the neck hole, from 0.005 to 0.095 outside its edge.
    const float collar = 0.045F - std::abs(hole + 0.05F);
    // The parts of the sleeves beyond 0.74 from the middle, drawn in slightly from their edge.
    const float cuffs = std::min(sleeves - 0.01F, std::abs(p.x) - 0.74F);
    return inked(kClear, shirt, lerp(cloth, design.trim, coverage(std::max(collar, cuffs))));
}

Color shortsIcon(const Shorts& shorts, Vec2 p) {
    const float waist = roundBox(p, {0, 0.5F}, {0.52F, 0.16F}, 0.05F);
    const float legs =
        std::max(roundBox(p, {-0.3F, 0.22F}, {0.26F, 0.34F}, 0.06F), roundBox(p, {0.3F, 0.22F}, {0.26F, 0.34F}, 0.06F));
    const float pants = std::max(waist, std::min(legs, 1.0F));
    // Trim runs down both sides, at 0.5 from the middle, and the next line adds a waistband around
    // y = 0.6.
    Color color = lerp(shorts.base, shorts.trim, coverage(0.05F - std::abs(std::abs(p.x) - 0.5F)));
    color = lerp(color, shorts.trim, coverage(0.04F - std::abs(p.y - 0.6F)));
    Color picture = inked(kClear, pants, color);
    for (const float side : {-1.0F, 1.0F}) {
        const float sock = roundBox(p, {side * 0.3F, -0.55F}, {0.17F, 0.34F}, 0.08F);
        const Color knit = lerp(shorts.socks, shorts.socksTrim, coverage(0.05F - std::abs(p.y + 0.35F)));
        picture = inked(picture, sock, knit);
    }
    return picture;
}

Color bootIcon(const Boots& boots, Vec2 p) {
    const float upper = std::max(roundBox(p, {-0.35F, 0.15F}, {0.32F, 0.45F}, 0.2F),
                                 roundBox(p, {0.15F, -0.18F}, {0.72F, 0.25F}, 0.24F));
    const float sole = roundBox(p, {0.1F, -0.5F}, {0.8F, 0.08F}, 0.06F);
    // Taking the smaller of the two keeps the slanted stripe within the upper; the laces are cut
    // in the same way.
    const float stripe = std::min(upper, 0.06F - std::abs(p.x + 0.05F + (p.y + 0.1F) * 0.7F));
    const float laces =
        std::min(upper, std::min(0.05F - std::abs(p.y - 0.08F - p.x * 0.18F), 0.3F - std::abs(p.x - 0.2F)));
    Color color = lerp(boots.base, boots.accent, coverage(std::max(stripe, laces)));
    Color picture = inked(kClear, upper, color);
    picture = inked(picture, sole, lerp(boots.accent, kBlack, 0.35F));
    // Five studs, at x = -0.5, -0.18, 0.14, 0.46 and 0.78, painted over the sole.
    for (float stud = -0.5F; stud < 0.8F; stud += 0.32F)
        picture = inked(picture, 0.07F - glm::length(p - Vec2{stud, -0.62F}), lerp(boots.accent, kBlack, 0.35F));
    return picture;
}

Color ballIcon(const BallPaint& paint, Vec2 p) {
    const float inside = 0.86F - glm::length(p);
    // The ink has faded out by 0.0725 outside the ball, so stopping at 0.1 loses nothing and saves
    // the costly pattern.
    if (inside < -0.1F) return kClear;
    const Vec2 onDisc = p / 0.86F;
    // In the inked rim the point lies just off the disc, and without the `max` this would be the
    // root of a negative number.
    const float depth = std::sqrt(std::max(1 - glm::dot(onDisc, onDisc), 0.0F));
    const Vec3 normal{onDisc.x, onDisc.y, -depth};
    // Turned a little, so that more than one panel shows.
    const Vec3 direction = fromEuler({-25, 30, 0}) * normal;
    const float light = 0.55F + 0.45F * std::max(glm::dot(normal, normalized(Vec3{-0.4F, 0.6F, -0.7F})), 0.0F);
    return inked(kClear, inside, ballColor(paint, direction).shaded(light));
}

Color skinIcon(const Complexion& skin, Vec2 p) {
    const float face = roundBox(p, {0, -0.05F}, {0.55F, 0.7F}, 0.5F);
    // The hairline is at y = 0.25 in the middle and falls to about 0.2 at the sides of the face.
    const float hair = p.y - 0.25F + 0.15F * p.x * p.x;
    Color picture = inked(kClear, face, skin.skin);
    picture = lerp(picture, skin.hair, coverage(std::min(face, hair)));
    for (const float side : {-1.0F, 1.0F})
        picture = lerp(picture, kOutline, coverage(0.07F - glm::length(p - Vec2{side * 0.22F, 0.02F})));
    return lerp(picture, skin.skin * Color{0.6F, 0.35F, 0.35F},
                coverage(std::min(0.03F - std::abs(p.y + 0.35F + 0.6F * p.x * p.x), 0.22F - std::abs(p.x))));
}

} // namespace

void provideGearTextures() { assets::provideTextures("Resources_WorldCup/Customization/", paintGear); }

// A category outside the array throws, here and in `gearPrices`.
int gearItems(int category) { return static_cast<int>(tables().prices.at(category).size()); }

std::vector<int> gearPrices(int category) { return tables().prices.at(category); }

namespace {

template <class Draw> TexturePtr painted(Draw draw) {
    // Maps the picture's 0..1 to the square from -1 to 1 that the icons use; 0.25 becomes -0.5.
    return Texture::paint({96, 96}, [draw](Vec2 uv) { return draw(uv * 2.0F - 1.0F); });
}

} // namespace

TexturePtr shirtPicture(const ShirtDesign& design) {
    return painted([design](Vec2 p) { return shirtIcon(design, p); });
}

TexturePtr gearIcon(int category, int item) {
    const GearTables& all = tables();
    // The entries are copied into the drawing functions. Any category not named here is taken as
    // skins, and an item out of range throws.
    switch (category) {
    case Gear::SHIRT: return shirtPicture(all.shirts.at(item));
    case Gear::PANTS: return painted([shorts = all.shorts.at(item)](Vec2 p) { return shortsIcon(shorts, p); });
    case Gear::BOOTS: return painted([boots = all.boots.at(item)](Vec2 p) { return bootIcon(boots, p); });
    case Gear::BALLS: return painted([ball = all.balls.at(item).paint](Vec2 p) { return ballIcon(ball, p); });
    default: return painted([skin = all.skins.at(item)](Vec2 p) { return skinIcon(skin, p); });
    }
}

void checkWardrobeContent() {
    // Asking for the tables also loads them, so a bad row shows up here as well as a wrong count.
    const GearTables& all = tables();
    for (const auto& prices : all.prices) {
        if (prices.size() != CustomizationManager::BallPointsMultiplicator.size())
            throw FatalError("The wardrobe needs 15 items in each category");
    }
}

} // namespace tc
