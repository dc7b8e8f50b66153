#include "scenes/online/Performer.h"

#include "engine/animation/Animator.h"
#include "scenes/figure/KeyPoses.h"
#include "scenes/kit/Labels.h"

namespace tc {

namespace {

/// One beat of a dance, in seconds.
constexpr float kBeat = 0.42F;

Stance with(const std::function<void(Stance&)>& change) {
    Stance stance;
    change(stance);
    return stance;
}

/// Through these stances a beat apart, and back to the first, round and round.
AnimatorState dance(std::string name, const std::vector<Stance>& stances) {
    KeyPoses keys{stances.front()};
    float time = 0;
    for (std::size_t step = 1; step <= stances.size(); ++step)
        keys.at(time += kBeat).stance(stances[step % stances.size()]);
    return {.name = std::move(name), .motion = keys.clip(), .loops = true};
}

/// Both fists high, bouncing on his knees.
AnimatorState champion() {
    const auto up = [](float bounce, float reach) {
        return with([=](Stance& s) {
            s.hips.y -= bounce;
            s.leftHand.at = s.rightHand.at = {0.22F + reach, 0.47F, 0.06F};
            s.head = {-12, 0, 0};
        });
    };
    return dance("0", {up(0.13F, 0), up(0, 0.08F)});
}

/// Arms swept back like wings, crouched and leaning into each turn as he runs a circle round the crowd.
AnimatorState airplane() {
    const auto bank = [](float side) {
        return with([=](Stance& s) {
            s.hips = {-0.07F * side, 0.88F, 0.04F};
            s.pelvis = {6, 16 * side, 0};
            s.chest = {22, 12 * side, 28 * side};
            s.head = {-18, -10 * side, -12 * side};
            s.leftHand.at = s.rightHand.at = {0.48F, 0.08F, -0.2F};
            s.leftHand.turn = s.rightHand.turn = {0, 70, 0};
            // The outer foot pushes off behind him, its heel high.
            FootPlace& behind = side > 0 ? s.leftFoot : s.rightFoot;
            behind.at = {-0.2F * side, 0.02F, -0.32F};
            behind.turn = {45, 0, 0};
            (side > 0 ? s.rightFoot : s.leftFoot).at = {0.16F * side, 0, 0.1F};
        });
    };
    return dance("1", {bank(1), bank(-1)});
}

/// One fist punching the sky, the other hand on his hip.
AnimatorState fistPump() {
    const auto pump = [](bool high) {
        return with([=](Stance& s) {
            s.leftHand.at = {0.17F, -0.34F, -0.06F};
            s.leftHand.turn = {60, 0, 0};
            s.rightHand.at = high ? Vec3{0.08F, 0.52F, 0.1F} : Vec3{0.22F, 0.04F, 0.2F};
            s.hips.y -= high ? 0 : 0.05F;
            s.chest = {high ? -6.0F : 6.0F, -8, 0};
            s.head = {high ? -15.0F : 0.0F, -5, 0};
        });
    };
    return dance("2", {pump(false), pump(true)});
}

/// Stepping from foot to foot, hips swaying, elbows bent.
AnimatorState shuffle() {
    const auto step = [](float side) {
        return with([=](Stance& s) {
            s.hips = {0.1F * side, 0.9F, 0};
            s.pelvis = {0, 12 * side, -9 * side};
            s.chest = {6, -18 * side, 12 * side};
            FootPlace& out = side > 0 ? s.rightFoot : s.leftFoot;
            out.at = {0.38F * side, 0, 0.08F};
            out.turn = {0, 0, 0};
            (side > 0 ? s.leftFoot : s.rightFoot).at = {0.02F * side, 0, -0.05F};
            (side > 0 ? s.rightHand : s.leftHand).at = {0.24F, -0.12F, 0.3F};
            (side > 0 ? s.leftHand : s.rightHand).at = {0.16F, -0.3F, -0.12F};
        });
    };
    return dance("3", {step(1), step(-1)});
}

/// A deep bow to the crowd, then a wave.
AnimatorState bow() {
    const Stance bowing = with([](Stance& s) {
        s.chest = {38, 0, 0};
        s.head = {15, 0, 0};
        s.rightHand.at = {-0.12F, -0.3F, 0.2F};
        s.leftHand.at = {0.2F, -0.45F, -0.15F};
    });
    const auto wave = [](float side) {
        return with([=](Stance& s) {
            s.rightHand.at = {0.32F + 0.1F * side, 0.42F, 0.08F};
            s.head = {-5, 8, 0};
        });
    };
    return dance("4", {bowing, bowing, wave(1), wave(-1), wave(1)});
}

/// Head hanging, shoulders slumped.
AnimatorState defeated() {
    const auto slump = [](float sink) {
        return with([=](Stance& s) {
            s.hips.y -= 0.02F + sink;
            s.chest = {16, 0, 0};
            s.head = {34, 0, 0};
            s.leftHand.at = s.rightHand.at = {0.02F, -0.5F, 0.1F};
        });
    };
    return dance("Defeat", {slump(0), slump(0.015F)});
}

} // namespace

Footballer addPerformer(Object& object, const Outfit& outfit) {
    static const auto controller = std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Idle", KeyPoses{}.at(1).stance({}).clip(), true},
                                      champion(),
                                      airplane(),
                                      fistPump(),
                                      shuffle(),
                                      bow(),
                                      defeated()},
                           .transitions = {}});
    const Footballer figure = addFootballer(object, outfit);
    object.add<Animator>(controller);
    return figure;
}

Text& addNick(Object& parent, const Place& where, float size) {
    Text& nick = kit::sentence(parent, "Nick", kit::literal(), where, size);
    nick.style.wraps = false;
    return nick;
}

} // namespace tc
