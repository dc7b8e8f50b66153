#include "scenes/testing/TestingScene.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Slider.h"
#include "game/career/LevelData.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelSystem.h"
#include "game/career/challenge/ChallengeLevelDataSaver.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/career/map/LevelDetails.h"
#include "game/career/map/LevelScriptMenu.h"
#include "game/core/AudioManager.h"
#include "game/core/dev/TestingScript.h"
#include "game/home/menus/ScrollMapPosition.h"
#include "game/shooting/ball/BarraPrediccion.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/dev/DebugScript.h"
#include "game/shooting/dev/EventTouch.h"
#include "game/shooting/dev/GoalKeeperRecord.h"
#include "game/shooting/dev/KeeperDebug.h"
#include "game/shooting/dev/ShootDebug.h"
#include "game/shooting/dev/ShootRecord.h"
#include "game/shooting/dev/ShootSimulation.h"
#include "game/shooting/dev/SimpleMatchLogic.h"
#include "game/shooting/keeper/DemoGoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/turns/DemoShootAI.h"
#include "game/shooting/wall/Wall.h"
#include "platform/Settings.h"
#include "scenes/career/LevelPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/startup/LoadingScreen.h"

#include <charconv>
#include <fmt/format.h>

namespace tc {

namespace {

using kit::literal;

Bench chosen = Bench::Tuning;

struct BenchEntry {
    Bench bench;
    const char* name;
};

constexpr std::array<BenchEntry, 8> kBenches{{{Bench::Tuning, "Tune"},
                                              {Bench::Replay, "Replay"},
                                              {Bench::Keeping, "Keep"},
                                              {Bench::Match, "Match"},
                                              {Bench::Drawing, "Draw"},
                                              {Bench::Challenge, "Level"},
                                              {Bench::Demo, "Demo"},
                                              {Bench::Trial, "Try"}}};

/// Books each new kick as a level would, so that the distance shown is the kick's and not the flying ball's.
class KickBook final : public Component {
    void update() override {
        if (LevelManager::shouldreset) LevelManager::shouldreset = LevelManager::shooting = false;
    }
};

constexpr float kMenuHeight = 40;
constexpr float kRow = 30;

void addMenu(Object& canvas) {
    Object& bar =
        kit::shape(canvas, "Menu", place::band(1, -kMenuHeight / 2 - 4, kMenuHeight, 0), kit::kPanel).object();
    kit::iconButton(bar, "Back", "back", place::left({22, 0}, {36, 36})).onClick([] { scenes().load("Home"); });
    const float width = (338 - 48) / static_cast<float>(kBenches.size());
    for (std::size_t i = 0; i < kBenches.size(); ++i) {
        const BenchEntry entry = kBenches.at(i);
        const float x = 44 + width * (static_cast<float>(i) + 0.5F);
        kit::button(bar, entry.name, literal(entry.name), place::left({x, 0}, {width - 3, 34}),
                    entry.bench == chosen ? kit::kGold : kit::kBlue)
            .onClick([bench = entry.bench] {
                chooseBench(bench);
                scenes().load("Testing");
            });
    }
}

/// A panel across the foot of the screen, which leaves the pitch above it in view.
Object& addTray(Object& canvas, float height) {
    return kit::panel(canvas, "Tray", place::band(0, height / 2 + 6, height, 6)).object();
}

Text& addLabel(Object& parent, std::string name, const std::string& text, const Place& where, float size = 13) {
    return kit::sentence(parent, std::move(name), literal(text), where, size).aligned(Align::Start);
}

/// A labelled slider on one row, with a readout at its right end.
Slider& addSliderRow(Object& parent, const std::string& name, float y, Ref<Text>* readout = nullptr) {
    Object& row = addRect(parent, name, place::band(1, y, kRow, 8));
    addLabel(row, "Label", name, place::fill(0, 0, 200, 0));
    Slider& slider = kit::slider(row, "Slider", place::fill(112, 4, 52, 4));
    Text& value = kit::sentence(row, "Value", literal(), place::right({-24, 0}, {48, kRow}), 12);
    if (readout) {
        *readout = value;
    } else {
        slider.valueChanged.subscribe(value, [&value](float share) { value.text = fmt::format("{:.2f}", share); });
    }
    return slider;
}

void addTuning(Object& canvas, const Pitch& pitch) {
    Object& tray = addTray(canvas, 300);
    Object& pages = addRect(tray, "Pages", place::fill(6, 6, 6, 40));
    Object& values = addRect(pages, "Values");
    Object& sliders = addRect(pages, "Sliders");
    Object& score = addRect(pages, "Score");
    const std::array<Object*, 3> all{&values, &sliders, &score};
    const std::array<const char*, 3> names{"Values", "Sliders", "Score"};
    for (std::size_t i = 0; i < all.size(); ++i) {
        kit::button(tray, fmt::format("{} page", names.at(i)), literal(names.at(i)),
                    place::top({-100 + 100 * static_cast<float>(i), -20}, {92, 30}), kit::kBlue)
            .onClick([all, i] {
                for (std::size_t j = 0; j < all.size(); ++j) all.at(j)->setActive(i == j);
            });
    }
    sliders.setActive(false);
    score.setActive(false);

    // The fifteen values, two to a row.
    auto& script = values.add<TestingScript>();
    script.shootScript = pitch.ball;
    script.gk = pitch.keeper.object.require<GoalKeeperLevel>();
    for (int i = 0; i < TestingScript::kValueCount; ++i) {
        const float x = i % 2 == 0 ? 0 : 0.5F;
        const int row = i / 2;
        const float y = -16 - static_cast<float>(row) * 27;
        Object& cell = addRect(values, TestingScript::nameOf(i), {{x, 1}, {x + 0.5F, 1}, {0, y}, {-4, 25}});
        addLabel(cell, "Label", TestingScript::nameOf(i), place::fill(2, 0, 62, 0), 11);
        script.fields.emplace_back(kit::inputField(cell, "Field", literal(), place::right({-30, 0}, {60, 24})));
    }
    script.status = kit::sentence(values, "Status", literal(), place::band(0, 30, 22), 11).colored(kit::kRed.top);
    kit::button(values, "Apply", literal("Apply"), place::bottom({0, 12}, {120, 30}))
        .onClick(script, &TestingScript::ApplyValues);

    auto& kick = sliders.add<ShootDebug>();
    kick._sliderVelocityZ = addSliderRow(sliders, "Speed", -12, &kick._labelSpeedZ);
    kick._sliderBallZ = addSliderRow(sliders, "Ball z", -38, &kick._labelBallZ);
    kick._sliderBallX = addSliderRow(sliders, "Ball x", -64, &kick._labelBallX);
    kick._sliderBallControlLimit = addSliderRow(sliders, "Control", -90, &kick._labelBallControlLimit);
    kick._sliderVelocityZ->valueChanged.subscribe(kick, &ShootDebug::onValueChanged_SpeedZ);
    kick._sliderBallZ->valueChanged.subscribe(kick, &ShootDebug::onValueChanged_BallZ);
    kick._sliderBallX->valueChanged.subscribe(kick, &ShootDebug::onValueChanged_BallX);
    kick._sliderBallControlLimit->valueChanged.subscribe(kick, &ShootDebug::onValueChanged_BallControlLimit);

    auto& keeper = sliders.add<GKDebug>();
    keeper._sliderPredictFactor = addSliderRow(sliders, "Predict", -116, &keeper._labelPredictFactor);
    keeper._sliderLevelGK = addSliderRow(sliders, "Keeper", -142, &keeper._labelLevelGK);
    keeper._sliderLevelGK->steps = GoalKeeperLevel::kLevelCount;
    keeper._sliderPredictFactor->valueChanged.subscribe(keeper, &GKDebug::onValueChange_PredictFactor);
    keeper._sliderLevelGK->valueChanged.subscribe(keeper, &GKDebug::onValueChanged_LevelGK);

    // The computer's path shot, from the same spot.
    auto& computer = sliders.add<ShootAIDebug>();
    Slider& curve = addSliderRow(sliders, "Curve", -168);
    Slider& difficulty = addSliderRow(sliders, "Aim", -194);
    curve.valueChanged.subscribe(computer, &ShootAIDebug::onValueChanged_CurveLevel);
    difficulty.valueChanged.subscribe(computer, &ShootAIDebug::onValueChanged_Difficulty);
    computer._labelCurve = kit::sentence(sliders, "Bend", literal(), place::bottom({-90, 2}, {80, 20}), 11);
    kit::button(sliders, "Computer shoots", literal("Computer shoots"), place::bottom({50, 14}, {170, 30}), kit::kRed)
        .onClick(computer, &ShootAIDebug::OnClick_Shoot);

    auto& booking = score.add<DebugScript>();
    booking.scoreText = kit::title(score, "Points", literal("0"), place::top({0, -40}, {100, 40}), 30);
    kit::button(score, "Fewer", literal("-"), place::top({-90, -40}, {44, 44}), kit::kBlue)
        .onClick(booking, &DebugScript::RemovePoints);
    kit::iconButton(score, "More", "plus", place::top({90, -40}, {44, 44})).onClick(booking, &DebugScript::AddPoints);
    Text& total = addLabel(score, "Total", "", place::band(1, -90, 24, 20), 14);
    kit::button(score, "Book a goal", literal("Book a goal"), place::top({0, -130}, {180, 40}))
        .onClick([&booking, &total] {
            booking.Goal();
            total.text = fmt::format("Level score {}", LevelManager::totalGoals);
        });
    auto& hearts = score.add<livesHack>();
    kit::button(score, "Twelve hearts", literal("+12 hearts"), place::top({0, -184}, {180, 40}), kit::kRed)
        .onClick(hearts, &livesHack::Hack);
}

void addReplay(World& world, Object& canvas) {
    world.create("Recorder").add<ShootRecord>();
    world.create("Keeper recorder").add<GoalKeeperRecord>();
    Object& tray = addTray(canvas, 64);
    auto& buttons = tray.add<RecordDebug>();
    kit::button(tray, "Replay", literal("Replay"), place::left({70, 0}, {120, 40}))
        .onClick(buttons, &RecordDebug::Replay);
    kit::button(tray, "Stop", literal("Stop"), place::right({-70, 0}, {120, 40}), kit::kRed)
        .onClick(buttons, &RecordDebug::StopReplay);
}

/// A finger held on either half of the screen walks the keeper that way.
class KeeperSteering final : public Component {
    void lateUpdate() override {
        GoalKeeperHorizontalFly& keeper = *GoalKeeperHorizontalFly::share;
        if (!Input::held() || keeper.IsAIControl() || Canvas::objectAt(Canvas::screenToWorld(Input::position()))) {
            return;
        }
        // Seen from behind the goal, -x is on the right.
        Input::position().x > Screen::width() / 2 ? keeper.MoveGKToLeft() : keeper.MoveGKToRight();
    }
};

void addKeeping(World& world, Object& canvas) {
    Object& coach = world.create("Coach");
    coach.add<DemoGoalKeeper>();
    coach.add<KeeperSteering>();
    Object& tray = addTray(canvas, 104);
    auto& panel = tray.add<GKHorizontalFlyDebug>();
    panel._sliderGKDeltaDistance = addSliderRow(tray, "Fly", -18, &panel._labelGKDeltaDistance);
    panel._sliderGKDeltaDistance->valueChanged.subscribe(panel, &GKHorizontalFlyDebug::onValueChange_GKDeltaDistance);
    // Seen from behind the goal his left is on the screen's right.
    panel._buttonGKLeft = kit::iconButton(tray, "Left", "back", place::bottomLeft({40, 28}, {44, 44}))
                              .onClick(panel, &GKHorizontalFlyDebug::OnClick_GKMoveRight)
                              .object();
    panel._buttonGKRight = kit::iconButton(tray, "Right", "next", place::bottomRight({-40, 28}, {44, 44}))
                               .onClick(panel, &GKHorizontalFlyDebug::OnClick_GKMoveLeft)
                               .object();
    panel._buttonShoot =
        kit::button(tray, "Shoot", literal("Shoot"), place::bottom({60, 28}, {90, 40}), kit::kRed).object();
    panel._buttonShoot->require<Button>().onClick([] { ShootAI::shareAI->shoot(); });
    bool keeping = true;
    kit::button(tray, "Switch", literal("Swap"), place::bottom({-60, 28}, {80, 40}), kit::kGold)
        .onClick([&panel, keeping]() mutable {
            keeping = !keeping;
            panel.OnToggle_BeGoalKeeper(keeping);
            ShootAI::shareAI->willBeShootByUser = !keeping;
            SwitchCamera::share->OnToggle_BeGoalKeeper(keeping);
        });
}

void addMatch(World& world, Object& canvas) {
    Object& board = kit::panel(canvas, "Board", place::top({0, -kMenuHeight - 34}, {240, 52})).object();
    auto& match = world.create("Match").add<SimpleMatchLogic>();
    match.textCountGoalMe = kit::title(board, "You", literal("0"), place::left({40, 0}, {60, 40}), 26);
    match.textCountGoalAI = kit::title(board, "Computer", literal("0"), place::right({-40, 0}, {60, 40}), 26);
    match.textCountTurn = kit::title(board, "Turn", literal("1"), place::centre({0, 0}, {60, 40}), 18);

    Object& tray = addTray(canvas, 84);
    Slider& level = addSliderRow(tray, "Computer", -18, &match.textLevelShootAI);
    level.steps = 4;
    level.valueChanged.subscribe(match, &SimpleMatchLogic::onValueChanged_Level);
    kit::button(tray, "Restart", literal("Restart"), place::bottom({0, 24}, {130, 36}), kit::kBlue)
        .onClick(match, &SimpleMatchLogic::OnClick_RestartGame);

    const kit::Window result = kit::window(canvas, "Result", literal("Full time"), {260, 180});
    match.panelResult = result.root;
    match.textResult = kit::title(result.body, "Text", literal(), place::centre({0, 0}, {220, 50}), 30);
    result.closeOn(kit::button(result.body, "Again", literal("Again"), place::bottom({0, 36}, {140, 44})))
        .onClick(match, &SimpleMatchLogic::OnClick_RestartGame);
}

void addDrawing(Object& canvas, const Pitch& pitch) {
    Object& trail = addRect(canvas, "Trail");
    trail.setSiblingIndex(0);
    auto& line = trail.add<Polyline>();
    line.color = kit::kGold.top;
    line.width = 5;
    auto& drawn = trail.add<ShootSimulation>();
    pitch.ball.simulation = drawn;
    Object& tray = addTray(canvas, 40);
    Text& gesture =
        addLabel(tray, "Gesture", "Draw the ball's way from it towards the goal", place::fill(12, 0, 12, 0));
    EventTouch& touch = EventTouch::share();
    const auto name = [&gesture](const char* what) {
        return [&gesture, what](const EventTouch&) { gesture.text = what; };
    };
    touch.eventSwipeUp.subscribe(&gesture, name("Swipe up"));
    touch.eventSwipeDown.subscribe(&gesture, name("Swipe down"));
    touch.eventSwipeLeft.subscribe(&gesture, name("Swipe left"));
    touch.eventSwipeRight.subscribe(&gesture, name("Swipe right"));
    touch.eventTap.subscribe(&gesture, name("Tap"));
}

void addChallenge(World& world, Object& canvas, const Pitch& pitch) {
    if (!ChallengeLevelSettings::Instance) {
        world.create("ChallengeLevelSettings").add<ChallengeLevelSettings>().SetLevel(challengeTable().front());
    }
    Object& tray = addTray(canvas, 110);
    auto& writer = tray.add<ChallengeLevelDataSaver>();
    writer.ball = pitch.ball.object();
    writer.barrier = pitch.wall.object();
    addLabel(tray, "Label", "Level number", place::band(1, -20, 26, 14));
    InputField& number = kit::inputField(tray, "Number", literal(), place::topRight({-60, -20}, {90, 26}));
    number.text = std::to_string(writer.levelNumber);
    Text& status = kit::sentence(tray, "Status", literal(), place::band(1, -50, 24, 10), 11);
    kit::button(tray, "Save", literal("Save the level"), place::bottom({0, 26}, {180, 40})).onClick([&] {
        int level = 0;
        const std::string& text = number.text;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() || level < 0) {
            status.text = fmt::format("\"{}\" is not a level number", text);
            return log::warning("The challenge file was not written: \"{}\" is not a level number", text);
        }
        writer.levelNumber = level;
        ChallengeLevelSettings::Instance->phases.at(0) = writer.FillPhase();
        const std::optional<std::string> written = writer.Save(true);
        status.text = written ? "Saved " + *written : "The file could not be written";
        number.text = std::to_string(writer.levelNumber);
    });
}

/// Flies the camera in from the far end as the bench opens, and again on request.
class FlyIn final : public Component {
public:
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
    void start() override { startRoutine(flyOnceSet()); }
    Routine flyOnceSet() {
        // The camera takes its place for the first kick in the frame after the pitch starts.
        co_await seconds(0.2F);
        fly();
    }

    Ref<Object> rest_;
};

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

    const auto hit = [](const char* trigger, const char* state) {
        return AnimatorTransition{.to = state, .trigger = trigger, .fadeSeconds = 0};
    };
    prediction.BarrasAnimator = bar.add<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{{barState("Still", 1, 1), barState("Orange", 1.15F, 1), barState("Green", 1.08F, 1)},
                           {hit("BarraNaranja", "Orange"), hit("BarraVerde", "Green")}}));
    prediction.PompasAnimator =
        limits.add<Animator>(std::make_shared<AnimatorController>(AnimatorController{{barState("Bubbles", 1, 1)}, {}}));
    prediction.DebugRandomPos();
}

void addDemo(World& world, Object& canvas) {
    world.create("Computer").add<DemoShootAI>();
    auto& flight = world.create("Fly in").add<FlyIn>();
    Object& tray = addTray(canvas, 150);
    addPredictionBar(tray);
    auto& prediction = tray.find("Prediction")->require<BarraPrediccion>();
    Text& verdict = kit::title(tray, "Verdict", literal(), place::band(1, -70, 24, 20), 16);
    kit::button(tray, "Judge", literal("Judge"), place::bottomLeft({62, 66}, {100, 34}))
        .onClick([&prediction, &verdict] {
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
    kit::button(tray, "Music", literal("Music"), place::bottomRight({-62, 24}, {100, 34}), kit::kRed).onClick([&audio] {
        if (audio.MusicAudioSource().isPlaying()) return audio.StopMusic();
        audio.PlayMusic(assets::sound("Sound/BG_Football_Menu"), 1);
    });
}

/// A level of the bench's own, defined on its button.
struct Trial {
    const char* name;
    LevelSettings level;
};

const std::array<Trial, 4> kTrials{{
    {"Free kick",
     {.SelectedGameMode = 0,
      .MaxShots = 5,
      .GoldReq = 300,
      .SilverReq = 200,
      .BronzeReq = 100,
      .isWallKick = true,
      .GKLevel = 4}},
    {"Penalties",
     {.SelectedGameMode = 1,
      .IsTimer = true,
      .MaxShots = 20,
      .GoldReq = 600,
      .SilverReq = 400,
      .BronzeReq = 200,
      .GKLevel = 8}},
    {"Target",
     {.SelectedGameMode = 4, .MaxShots = 5, .GoldReq = 450, .SilverReq = 300, .BronzeReq = 150, .DianaMobile = true}},
    {"Boxes", {.SelectedGameMode = 5, .MaxShots = 4, .GoldReq = 450, .SilverReq = 300, .BronzeReq = 150}},
}};

/// Buttons that each carry a level of their own, as a designer may put on the map to try a level out. They fill the
/// carrier themselves and open the map's own popup. Their levels count as training, so no career stars move.
void addTrials(World& world, Object& canvas) {
    addLoadingScreen(world);
    Object& holder = world.create("Levels");
    auto& levels = holder.add<LevelSystem>();
    // The table that the buttons paste into, without the map that it would paint.
    levels.setEnabled(false);
    addRect(canvas, "Trial map").add<ScrollMapPosition>();
    rectOf(*canvas.find("Trial map")).object().setParent(&holder, false);
    LevelDetails& popup = addLevelPopup(canvas, levels);

    Object& tray = addTray(canvas, 128);
    addLabel(tray, "Hint", "Levels defined on their own buttons", place::band(1, -18, 20, 14), 12);
    for (std::size_t i = 0; i < kTrials.size(); ++i) {
        const Trial& trial = kTrials.at(i);
        const int row = static_cast<int>(i) / 2;
        const Vec2 at{i % 2 == 0 ? -80.0F : 80.0F, 20 - 46 * static_cast<float>(row)};
        Button& button = kit::button(tray, trial.name, literal(trial.name), place::centre(at, {150, 40}), kit::kBlue);
        auto& record = button.object().add<LevelScriptMenu>();
        static_cast<LevelSettings&>(record) = trial.level;
        record.Window = popup;
        record.toPaste = levels;
        // As on the map: the button's picture, and its stars under it.
        record.UpPart =
            kit::picture(button.object(), "Badge", "Career/button-normal", place::topLeft({6, -4}, {22, 22}));
        record.DownPart = kit::picture(button.object(), "Stars", "Career/stars-0", place::bottomLeft({6, 6}, {28, 12}));
        record.lockedLook = {assets::texture("Career/button-locked"), assets::texture("Career/stars-0")};
        for (int grade = 0; grade <= kMaxStars; ++grade) {
            record.looks.at(grade) = {assets::texture("Career/button-normal"),
                                      assets::texture(fmt::format("Career/stars-{}", grade))};
        }
        kit::addClip(button.object(), kit::pulse());
        button.onClick(record, &LevelScriptMenu::SendData);
    }
    // Trying a level must not move the real map: forget where this one was.
    popup.object().find("Panel/Foot/Play")->require<Button>().onClick([] { ScrollMapPosition::saved = false; });
}

} // namespace

void chooseBench(Bench bench) { chosen = bench; }

void buildTesting(World& world) {
    if (!settings().developer) {
        log::warning("The test benches are for developers; set developer = true");
        scenes().load("Home");
        return;
    }
    LevelManager::LevelGameMode = LevelManager::GameMode::FreeKick;
    LevelManager::totalGoals = 0;
    LevelManager::setMultiplicador(1);
    const bool keeps = chosen == Bench::Keeping || chosen == Bench::Match || chosen == Bench::Demo;
    const Pitch pitch = buildPitch(world, {.drivesTurns = chosen != Bench::Match, .backCamera = keeps});
    world.create("Kicks").add<KickBook>();
    Object& canvas = kit::canvas(world, "TestingCanvas", 5);
    addMenu(canvas);
    switch (chosen) {
    case Bench::Tuning: addTuning(canvas, pitch); break;
    case Bench::Replay: addReplay(world, canvas); break;
    case Bench::Keeping: addKeeping(world, canvas); break;
    case Bench::Match: addMatch(world, canvas); break;
    case Bench::Drawing: addDrawing(canvas, pitch); break;
    case Bench::Challenge: addChallenge(world, canvas, pitch); break;
    case Bench::Demo: addDemo(world, canvas); break;
    case Bench::Trial: addTrials(world, canvas); break;
    }
}

} // namespace tc
