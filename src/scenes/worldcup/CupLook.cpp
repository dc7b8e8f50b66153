/*
 * Builds the shared pieces of the World Cup's screens under whatever object the caller passes, and
 * hands back references to the parts that are filled in later. Names and flags start blank: flag()
 * makes the framed cloth, and crest() and fixture() pair it with a text as a TeamLabel. No state
 * is kept between calls. fixture() reads the width of its row, so the row must have its size
 * before the call.
 */
#include "scenes/worldcup/CupLook.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleView.h"
#include "platform/ads/Ads.h"
#include "scenes/home/TopBar.h"

namespace tc::cupLook {

using kit::literal;

Image& background(Object& parent) {
    Image& stadium = kit::picture(parent, "Background", "WorldCup/background", place::fill());
    stadium.fit = Image::Fit::Cover;
    stadium.bleed = Bleed::Screen;
    stadium.raycastTarget = true;
    return stadium;
}

Object& column(Object& parent, std::string name) {
    const float below = Ads::kBannerSize.y;
    const float above = TopBar::kHeight;
    // The two margins differ, so the centre moves by half their difference. With 50 below and 70
    // above, the column would lose 120 of its height and sit 10 lower, which leaves exactly those
    // gaps.
    return addRect(parent, std::move(name),
                   {{0.5F, 0}, {0.5F, 1}, {0, (below - above) / 2}, {kColumnWidth, -below - above}});
}

Button& backButton(Object& column) {
    return kit::iconButton(column, "Back", "back", place::topLeft({27, -30}, {38, 41}));
}

Text& heading(Object& column, const kit::Caption& caption) {
    return kit::ribbon(column, "Heading", caption, place::top({0, -27}, {192, 38}));
}

Image& flag(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width) {
    // Flags are 4 to 3, and their corners and border grow with the width. The border has a floor
    // of 1: a width of 30 would give 0.9, while 92 gives 2.76.
    Image& cloth = kit::picture(parent, std::move(name), "", place::at(anchor, position, {width, width * 0.75F}));
    cloth.brush.radius = width * 0.11F;
    return cloth.outlined(kWhite, std::max(1.0F, width * 0.03F));
}

TeamLabel crest(Object& parent, std::string name, Vec2 position, float flagWidth, float nameWidth) {
    Object& root = addRect(parent, std::move(name), place::centre(position, {nameWidth, flagWidth * 0.75F}));
    kit::shadow(root, place::centre({}, {flagWidth, flagWidth * 0.75F}), 8);
    Image& cloth = flag(root, "Flag", {0.5F, 0.5F}, {}, flagWidth);
    return {kit::title(root, "Name", literal(), place::band(0, -20, 32), 17), cloth};
}

Fixture fixture(Object& row, float resultWidth) {
    constexpr float kFlagWidth = 30;
    // Works outwards from the middle with gaps of 5. In a row of 300 with a result of 70, the
    // flags are centred 55 out, and the names run from 75 to 145. A row too narrow for this would
    // give the names a negative width.
    const float flagX = resultWidth / 2 + 5 + kFlagWidth / 2;
    const float nameStart = flagX + kFlagWidth / 2 + 5;
    const float nameWidth = rectOf(row).size().x / 2 - nameStart - 5;

    const auto addSide = [&](const char* name, float side) -> TeamLabel {
        const Place room = place::centre({side * (nameStart + nameWidth / 2), 0}, {nameWidth, 32});
        return {kit::sentence(row, name, literal(), room, 13).aligned(side < 0 ? Align::End : Align::Start),
                flag(row, std::string{name} + "Flag", {0.5F, 0.5F}, {side * flagX, 0}, kFlagWidth)};
    };
    Object& hollow = kit::well(row, "Score", place::centre({}, {resultWidth, 24}), 8).object();
    Text& result = kit::title(hollow, "Result", literal("VS."), place::fill(3, 0, 3, 0), 13);
    result.style.wraps = false;
    return {addSide("First", -1), result, addSide("Second", 1)};
}

Object& mascot(Object& parent, const Place& where, bool happy) {
    Object& root = addRect(parent, "Mascot", where);
    // The pivot is near the bottom edge, so the sway turns him about his feet and not his middle.
    // The clip ends on the angle it starts from, so the loop has no jump: 1.6 seconds when happy,
    // 3.6 when sad.
    const Place onHisFeet = place::fill().pivoted({0.5F, 0.05F});
    Object& owl = kit::picture(root, "Owl", happy ? "WorldCup/mascot" : "WorldCup/mascot-sad", onHisFeet).object();
    const float beat = happy ? 0.8F : 1.8F;
    kit::playWhenShown(
        owl,
        AnimationClip{"Sway"}.spin({{0, -2}, {beat, 2, Ease::InOutSine}, {2 * beat, -2, Ease::InOutSine}}).looping());
    return root;
}

void soundWhenShown(Object& object, std::string_view sound, float volume) {
    object.addChild("Sound").add<AudioSource>(assets::sound(sound), volume).playOnEnable = true;
}

ParticleSystem& confetti(Object& parent) {
    // The emitter has no size of its own, so the volume gives the shower its width. At 20 a second
    // and 3 to 4.5 seconds of life, some 60 to 90 pieces are in the air.
    const ParticleSettings shower{.rate = 20,
                                  .life = {3, 4.5F},
                                  .speed = {10, 50},
                                  .size = {7, 11},
                                  .spin = {-300, 300},
                                  .volume = {kColumnWidth, 0, 0},
                                  .spread = 120,
                                  .gravity = {0, -210, 0},
                                  .drag = 1,
                                  .colors = {kit::kGold.top, kit::kRed.top, kit::kBlue.top, kit::kGreen.top, kWhite},
                                  .prewarm = 2.5F};
    return addRect(parent, "Confetti", place::top({}, {})).add<ParticleView>(shower).particles();
}

} // namespace tc::cupLook
