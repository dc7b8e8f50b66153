/*
 * Paints the crowd and the flags in a match's colours, as books of pages to be shown in turn. A
 * page is one moment of a beat that lasts from 0 to 1, and the movements repeat after a whole
 * beat, so the last page leads back into the first. The crowd is drawn with strokes and dots, fan
 * by fan, while a flag's colour is worked out for each texel. The colours themselves are read from
 * the "dressings" table.
 */
#include "scenes/pitch/Dressing.h"

#include "engine/assets/Table.h"
#include "engine/core/Random.h"
#include "scenes/pitch/Sketch.h"

namespace tc {

namespace {

constexpr int kCrowdPages = 6;
constexpr int kFlagPages = 8;
constexpr int kRows = 12;
constexpr int kSeats = 32;
/// In pixels: the room that one seat takes.
const Vec2 kSeat{24, 21.33F};
constexpr int kAisleSeats = 2;

constexpr Color kShade = Color::hex(0x0C1533);
constexpr std::array kSkins{Color::hex(0xF2C29B), Color::hex(0xE0A578), Color::hex(0xC4855A), Color::hex(0x8A5636)};
constexpr std::array kHairs{Color::hex(0x201610), Color::hex(0x3A2416), Color::hex(0x15131A), Color::hex(0x8A6230)};
constexpr std::array kCoats{Color::hex(0x27365F), Color::hex(0x4A5A86), Color::hex(0x1C2340), Color::hex(0x8C97B5)};

// The order matters: seatFan casts a number to it, and drawArms raises both arms from ArmsUp
// onwards.
enum class Cheer { Watches, Claps, PumpsFist, ArmsUp, HoldsScarf };

struct Fan {
    Vec2 seat;
    Color shirt;
    Color scarf;
    Color skin;
    Color hair;
    Cheer cheer;
    /// Where in the beat he is, as a share of it.
    float phase;
};

Fan seatFan(Random& random, const Dressing& dressing, Vec2 seat) {
    // Friends sit together, so each of the two colours gathers in drifts.
    const float across = seat.x / (kSeats * kSeat.x) * 2 * kPi;
    // Whole multiples of `across` make the drifts meet where the picture's right edge joins its
    // left.
    const float drift = std::sin(2 * across + seat.y / 60) + 0.6F * std::sin(3 * across - seat.y / 35);
    const bool wearsFirst = drift + random.range(-1.2F, 1.8F) > 0;
    // Of the fans, 9% wear the trim, 27% a plain coat and the other 64% one of the two colours.
    const float kind = random.value();
    Color shirt = wearsFirst ? dressing.first : dressing.second;
    if (kind < 0.36F) shirt = kind < 0.09F ? dressing.trim : random.pick(kCoats);

    const float shade = random.range(0.0F, 0.34F);
    const auto shaded = [shade](Color color) { return lerp(color, kShade, shade); };
    // Draws of 0 and below all become Watches, while 1 to 4 pick the livelier moods, so watching
    // is the commonest. The phase gains two whole beats across the picture, which sends a wave
    // through the crowd and still closes at the edges.
    return {seat + Vec2{random.range(-3.0F, 3.0F), random.range(-2.0F, 2.5F)},
            shaded(shirt),
            shaded(wearsFirst ? dressing.second : dressing.first),
            shaded(random.pick(kSkins)),
            random.value() < 0.14F ? shaded(dressing.first) : random.pick(kHairs),
            static_cast<Cheer>(std::max(random.range(-4, 5), 0)),
            random.range(0.0F, 0.55F) + across / kPi};
}

void drawArms(Sketch& sketch, const Fan& fan, Vec2 chest, float beat) {
    const auto arm = [&](float side, Vec2 reach) {
        const Vec2 shoulder = chest + Vec2{7.5F * side, 1};
        sketch.stroke(shoulder, chest + reach, 1.8F, fan.skin);
        // The sleeve goes over the first 35% of the bare arm, so it has to be drawn second.
        sketch.stroke(shoulder, lerp(shoulder, chest + reach, 0.35F), 2.5F, fan.shirt);
    };
    for (const float side : {-1.0F, 1.0F}) {
        if (fan.cheer == Cheer::Claps) arm(side, {side * (4 + 3 * beat), 4});
        if (fan.cheer == Cheer::PumpsFist && side > 0) arm(side, {10, 15 + 4 * beat});
        if (fan.cheer >= Cheer::ArmsUp) arm(side, {11 * side + 3 * beat, 19});
    }
    if (fan.cheer != Cheer::HoldsScarf) return;
    // The scarf sways by the same 3 * beat as the raised hands, which are at 11 to either side,
    // just inside its ends.
    const Vec2 middle = chest + Vec2{3 * beat, 20};
    sketch.stroke(middle - Vec2{12, 0}, middle + Vec2{12, 0}, 2.8F, fan.scarf);
    sketch.stroke(middle - Vec2{3, 0}, middle + Vec2{3, 0}, 2.8F, fan.shirt);
}

void drawFan(Sketch& sketch, const Fan& fan, float time) {
    const float beat = std::sin((time + fan.phase) * 2 * kPi);
    const Vec2 chest = fan.seat + Vec2{0, 7 + beat * (fan.cheer == Cheer::Watches ? 0.7F : 2.4F)};
    sketch.stroke(chest - Vec2{0, 7}, chest - Vec2{0, 13}, 8.5F, lerp(fan.shirt, kShade, 0.42F));
    sketch.stroke(chest - Vec2{3.5F, 2}, chest + Vec2{3.5F, -2}, 6, fan.shirt);
    // The face is drawn over the hair and sits lower, which leaves about 3 pixels of hair on top.
    sketch.dot(chest + Vec2{0, 9.6F}, 4.9F, fan.hair);
    sketch.dot(chest + Vec2{0, 7.4F}, 4.2F, fan.skin);
    drawArms(sketch, fan, chest, beat);
}

Bitmap paintCrowd(const Dressing& dressing, Size size, float time) {
    // The seed comes from the dressing and no draw depends on the time, so the same fans sit in
    // the same seats on each page and just their movement differs. A draw that hung on `time`
    // would make the crowd flicker.
    Random random{dressing.first.packed()};
    Sketch sketch{size, kShade};
    sketch.wrapsVertically = false;
    // From the back row to the front, so that fans cover the legs of those behind them.
    for (int row = kRows - 1; row >= 0; --row) {
        const float floor = static_cast<float>(row) * kSeat.y;
        for (const float step : {0.0F, 0.5F}) {
            const float y = floor + step * kSeat.y + 4;
            sketch.stroke({8, y}, {kAisleSeats * kSeat.x - 8, y}, 3.6F, Color::hex(0x4A5884));
        }
        for (int place = kAisleSeats; place < kSeats; ++place) {
            // Odd rows are shifted by 0.4 of a seat, so heads show between the heads in front.
            const Vec2 seat{(static_cast<float>(place) + (row % 2 == 0 ? 0.3F : 0.7F)) * kSeat.x, floor};
            if (random.value() < 0.04F) {
                sketch.stroke(seat + Vec2{-3, 4}, seat + Vec2{3, 4}, 6, dressing.seats);
            } else {
                drawFan(sketch, seatFan(random, dressing, seat), time);
            }
        }
    }
    return sketch.finish();
}

/// `at` runs from 0 to 1 over the cloth.
Color flagDesign(const Dressing& dressing, int design, Vec2 at) {
    const Vec2 off = glm::abs(at - 0.5F);
    switch (design) {
    case 0: return off.y < 0.11F ? dressing.trim : (at.y > 0.5F ? dressing.first : dressing.second);
    case 1:
        return (static_cast<int>(at.x * 4) + static_cast<int>(at.y * 3)) % 2 == 0 ? dressing.first : dressing.second;
    case 2: return std::abs(at.x - at.y) < 0.2F ? dressing.second : dressing.first;
    // A chevron: its middle is at x = 0.6 at half height and at x = 0.1 along the top and bottom.
    default: return std::abs(at.x + off.y - 0.6F) < 0.16F ? dressing.first : dressing.trim;
    }
}

Color flagColor(const Dressing& dressing, Vec2 uv, float time) {
    // The designs lie side by side: the whole part of the scaled x picks one, and the fraction is
    // the place within it.
    const int design = static_cast<int>(uv.x * kFlagDesigns);
    const float phase = (time + 0.3F * static_cast<float>(design)) * 2 * kPi;
    Vec2 at{glm::fract(uv.x * kFlagDesigns), uv.y};
    // From here x is measured from the pole, whose foot stays put while its top sways by 0.05.
    at.x -= 0.1F + 0.05F * at.y * std::sin(phase);
    if (std::abs(at.x) < 0.012F && at.y < 0.93F) return Color::hex(0xAEB8CF);

    const float along = at.x / 0.8F;
    const float wave = 7 * along - phase;
    // At the pole the cloth spans heights 0.42 to 0.90. The wave is scaled by `along`, so it is
    // still there and strongest at the free end, which also hangs 0.08 lower on average.
    const Vec2 onCloth{along, (at.y - 0.42F + along * (0.08F - 0.075F * std::sin(wave))) / 0.48F};
    if (!Rect{{0, 0}, {1, 1}}.contains(onCloth)) return kClear;
    return flagDesign(dressing, design, onCloth).shaded(0.83F + 0.17F * std::cos(wave));
}

} // namespace

std::vector<Dressing> loadDressings() {
    std::vector<Dressing> dressings;
    for (const Table::Row& row : Table::load("dressings")) {
        dressings.push_back({row.color("first"), row.color("second"), row.color("trim"), row.color("seats"),
                             row.color("greenSmoke"), row.color("yellowSmoke"), row.color("keeper")});
    }
    return dressings;
}

std::vector<TexturePtr> paintCrowdBook(const Dressing& dressing) {
    // The seats come to 768 by 255.96 pixels, rounded to 768 by 256.
    const Size size{glm::round(kSeat * Vec2{kSeats, kRows})};
    std::vector<TexturePtr> pages;
    for (int page = 0; page < kCrowdPages; ++page) {
        const float time = static_cast<float>(page) / kCrowdPages;
        // The painter captures copies, so it does not lean on the caller's dressing.
        pages.push_back(Texture::generate(size, [=] { return paintCrowd(dressing, size, time); }));
    }
    return pages;
}

std::vector<TexturePtr> paintFlagBook(const Dressing& dressing) {
    std::vector<TexturePtr> pages;
    for (int page = 0; page < kFlagPages; ++page) {
        const float time = static_cast<float>(page) / kFlagPages;
        pages.push_back(
            Texture::paint({96 * kFlagDesigns, 96}, [=](Vec2 uv) { return flagColor(dressing, uv, time); }));
    }
    return pages;
}

} // namespace tc
