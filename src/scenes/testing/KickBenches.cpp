#include "scenes/testing/BenchParts.h"

#include "engine/ui/Polyline.h"
#include "engine/ui/Slider.h"
#include "game/career/LevelManager.h"
#include "game/core/dev/TestingScript.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/dev/DebugScript.h"
#include "game/shooting/dev/EventTouch.h"
#include "game/shooting/dev/GoalKeeperRecord.h"
#include "game/shooting/dev/KeeperDebug.h"
#include "game/shooting/dev/ShootDebug.h"
#include "game/shooting/dev/ShootRecord.h"
#include "game/shooting/dev/ShootSimulation.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "scenes/pitch/Pitch.h"

#include <fmt/format.h>

namespace tc::benches {

using kit::literal;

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

} // namespace tc::benches
