/*
 * Sets up the bench where the computer kicks by itself, with a timing bar to try, a camera flight
 * to repeat and menu music to switch on and off. The computer player and the camera flight are
 * world objects, while the bar is built inside the tray and then found again by name to wire its
 * buttons. Judging the bar reads its result and then plays the matching animation; new zones clear
 * the old verdict. The button callbacks keep references to the bar and the verdict text, so both
 * must live as long as the buttons.
 */
#include "scenes/testing/BenchParts.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Slider.h"
#include "game/core/AudioManager.h"
#include "game/shooting/ball/BarraPrediccion.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/turns/DemoShootAI.h"

namespace tc::benches {

using kit::literal;

namespace {

/// Flies the camera in from the far end as the bench opens, and again on request.
class FlyIn final : public Component {
public:
    // The first call stores the main camera's position and rotation in a new object, and later
    // calls reuse it. Pressing the button in the middle of a flight therefore hands over the first
    // resting place again and not wherever the camera happens to be.
    void fly() {
        CameraManager& cameras = *CameraManager::share;
        if (!rest_) {
            const Object& camera = *cameras._cameraMain;
            Object& rest = world().create("Camera rest", camera.position());
            rest.setRotation(camera.rotation());
            rest_ = rest;
        }
        cameras.introMovement(nullptr, *rest_);
    }

private:
    // The first flight runs as a routine so that it can wait. Reading the camera straight away
    // would store the pose it had before its first kick, and fly() does not refresh a stored pose.
    void start() override { startRoutine(flyOnceSet()); }
    Routine flyOnceSet() {
        // The camera takes its place for the first kick in the frame after the pitch starts.
        co_await seconds(0.2F);
        fly();
    }

    Ref<Object> rest_;
};

// A state of one clip that scales between two values in a quarter of a second, with a slight
// overshoot. From 1.15 to 1 it is a short swell that settles; from 1 to 1 it holds still.
AnimatorState barState(const char* name, float from, float to) {
    return {.name = name, .properties = AnimationClip{name}.scale({{0, from}, {0.25F, to, Ease::OutBack}})};
}

/// The timing bar: a needle to stop inside the good zone, or better inside the perfect one.
void addPredictionBar(Object& tray) {
    Object& bar = addRect(tray, "Prediction", place::band(1, -34, 44, 18));
    auto& prediction = bar.add<BarraPrediccion>();
    Object& limits = kit::well(bar, "Limits", place::fill(0, 10, 0, 10)).object();
    prediction.LimitesRelleno = rectOf(limits);

    // The zones ride on the marker of the perfect point.
    Object& marker = addRect(limits, "PerfectPos", place::at({0, 0.5F}, {0, 0}, {0, 24}));
    prediction.PerfectPos = rectOf(marker);
    // Both zones are centred on the marker, which has no width of its own, so moving the marker
    // moves them together. The Edge child marks a point 2 units in from the zone's left side.
    const auto zone = [&marker](const char* name, Gradient tone) -> Object& {
        Object& paint = kit::shape(marker, name, place::centre({0, 0}, {40, 24}), tone, 6).object();
        addRect(paint, "Edge", place::left({2, 0}, {0, 0}));
        return paint;
    };
    Object& good = zone("Good", kit::kBlue);
    Object& perfect = zone("Perfect", kit::kGold);
    prediction.RellenoGood = rectOf(good);
    prediction.RellenoGoodLimiteIzq = rectOf(*good.find("Edge"));
    prediction.RellenoPerfect = rectOf(perfect);
    prediction.RellenoPerfectLimiteIzq = rectOf(*perfect.find("Edge"));
    kit::shape(marker, "Line", place::centre({0, 0}, {3, 30}), kit::kRed, 1);

    // The holder clips and the paint inside it keeps its own width of 300. They are handed over as
    // separate rects, so the visible part can change without stretching the coloured shape.
    const auto result = [&bar](const char* name, Gradient tone, Ref<RectTransform>& mask, Ref<RectTransform>& paint) {
        Object& holder = addRect(bar, std::string{name} + "Mask", place::fill(0, 10, 0, 10));
        holder.add<RectMask>();
        paint = rectOf(kit::shape(holder, name, place::at({0, 0.5F}, {0, 0}, {300, 24}), tone, 6).object());
        mask = rectOf(holder);
    };
    result("Verde", kit::kGreen, prediction.RellenoFinalVerdeMask, prediction.RellenoFinalVerde);
    result("Naranja", kit::kGold, prediction.RellenoFinalNaranjaMask, prediction.RellenoFinalNaranja);

    Slider& needle = kit::slider(bar, "Needle", place::fill(0, 0, 0, 0));
    prediction.mySlider = needle;

    const auto lights = [&bar](const char* name, float x) -> Object& {
        return kit::icon(bar, name, "bulb", place::right({x, 26}, {16, 16})).object();
    };
    prediction.LucecitasAzules = lights("Blue lights", -10);
    prediction.LucecitasNaranjas = lights("Orange lights", -28);
    prediction.LucesHorizontalesAzules = kit::shape(bar, "Blue bar", place::band(0, -2, 3, 4), kit::kBlue).object();
    prediction.LucesHorizontalesNaranjas = kit::shape(bar, "Orange bar", place::band(0, -6, 3, 4), kit::kGold).object();
    prediction.BarraLlena = kit::glow(bar, place::fill(-8), kit::kGold.top).object();

    // There is no fade, as blending would soften the jump to the state's first and largest scale.
    const auto hit = [](const char* trigger, const char* state) {
        return AnimatorTransition{.to = state, .trigger = trigger, .fadeSeconds = 0};
    };
    prediction.BarrasAnimator = bar.add<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{{barState("Still", 1, 1), barState("Orange", 1.15F, 1), barState("Green", 1.08F, 1)},
                           {hit("BarraNaranja", "Orange"), hit("BarraVerde", "Green")}}));
    // A single state at scale 1 and no transitions: the field gets an animator that moves nothing.
    prediction.PompasAnimator =
        limits.add<Animator>(std::make_shared<AnimatorController>(AnimatorController{{barState("Bubbles", 1, 1)}, {}}));
    // The same call as "New zones" makes. It comes last, once the fields above are filled in.
    prediction.DebugRandomPos();
}

} // namespace

void addDemo(World& world, Object& canvas) {
    world.create("Computer").add<DemoShootAI>();
    auto& flight = world.create("Fly in").add<FlyIn>();
    Object& tray = addTray(canvas, 150);
    addPredictionBar(tray);
    // The name must match the one that addPredictionBar gives its row.
    auto& prediction = tray.find("Prediction")->require<BarraPrediccion>();
    Text& verdict = kit::title(tray, "Verdict", literal(), place::band(1, -70, 24, 20), 16);
    kit::button(tray, "Judge", literal("Judge"), place::bottomLeft({62, 66}, {100, 34}))
        .onClick([&prediction, &verdict] {
            // The order must follow the numbers of the result: 0 reads Perfect, 1 Good and 2 Fail.
            // With any other number at() throws.
            constexpr std::array kNames{"Perfect", "Good", "Fail"};
            verdict.text = kNames.at(static_cast<std::size_t>(prediction.GetResultado()));
            prediction.DoTheRightAnim();
        });
    kit::button(tray, "New zones", literal("New zones"), place::bottomRight({-62, 66}, {100, 34}), kit::kBlue)
        .onClick([&prediction, &verdict] {
            verdict.text.clear();
            prediction.DebugRandomPos();
        });
    kit::button(tray, "Fly", literal("Fly in"), place::bottomLeft({62, 24}, {100, 34}), kit::kGold)
        .onClick(flight, &FlyIn::fly);

    // The general player, which no scene of the game itself brings to life.
    AudioManager& audio = *AudioManager::Instance();
    // One button starts and stops: each press looks at whether the music source is playing at that
    // moment.
    kit::button(tray, "Music", literal("Music"), place::bottomRight({-62, 24}, {100, 34}), kit::kRed).onClick([&audio] {
        if (audio.MusicAudioSource().isPlaying()) return audio.StopMusic();
        audio.PlayMusic(assets::sound("Sound/BG_Football_Menu"), 1);
    });
}

} // namespace tc::benches
