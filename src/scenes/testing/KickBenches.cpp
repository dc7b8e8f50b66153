/*
 * Builds the benches for shaping kicks: a tray of four pages to tune the ball, the keeper, the
 * score and the computer, a recorder with replay, and a bench for drawing the ball's way. The
 * tuning pages carry debug components; their widget fields are filled here, and their handlers are
 * subscribed to the same widgets. On the computer's page the sliders start from the ball's current
 * values, and whether a slider is set before or after its handler is subscribed decides if the
 * panel hears of it. The drawing bench ties a line on the canvas to the ball.
 */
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
#include <memory>

namespace tc::benches {

using kit::literal;

namespace {

constexpr float kChoiceHeight = 34;

/// A labelled row whose buttons are placed from its right end.
Object& addChoiceRow(Object& parent, const std::string& name, float y) {
    Object& row = addRect(parent, name, place::band(1, y, kChoiceHeight, 8));
    addLabel(row, "Label", name, place::fill(0, 0, 200, 0));
    return row;
}

/// Where a slider from `from` to `to` stands for `value`.
float shareOf(float value, float from, float to) { return (value - from) / (to - from); }

/// The computer's path shot, from the same spot as the player's: its side, its bend and aim, the trial heights, and
/// where the last path's bend fell between its bounds.
void addComputerPage(Object& page, ShootAI& ball) {
    auto& panel = page.add<ShootAIDebug>();

    Object& side = addChoiceRow(page, "Side", -20);
    const std::array<const char*, 3> sides{"Left", "Right", "Both"};
    // Shared by the three click handlers, which outlive this function. Each handler is made while
    // later slots may still be empty, but the array is full before a click can come.
    auto choices = std::make_shared<std::array<Ref<Button>, 3>>();
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Counts back from the right end: Left at -166, Right at -100 and Both at -34. Steps of 66
        // leave a gap of 4 between buttons 62 wide.
        const float x = -34 - 66 * static_cast<float>(sides.size() - 1 - i);
        // The panel starts on both.
        Button& choice = kit::button(side, sides.at(i), literal(sides.at(i)), place::right({x, 0}, {62, kChoiceHeight}),
                                     i == 2 ? kit::kGold : kit::kBlue);
        choices->at(i) = choice;
        // The button's index is the direction that the panel receives: 0 left, 1 right, 2 both.
        // Repainting all three leaves just the pressed one gold.
        choice.onClick([&panel, choices, i] {
            panel.onValueChanged_Direction(static_cast<int>(i));
            for (std::size_t j = 0; j < choices->size(); ++j)
                kit::setTone(*choices->at(j), i == j ? kit::kGold : kit::kBlue);
        });
    }

    Object& test = addChoiceRow(page, "Player kicks", -58);
    Button& toggle = kit::button(test, "Test", literal("On"), place::right({-34, 0}, {62, kChoiceHeight}));
    const auto showTest = [&toggle](bool byUser) {
        kit::labelOf(toggle).text = byUser ? "On" : "Off";
        kit::setTone(toggle, byUser ? kit::kGreen : kit::kGrey);
    };
    showTest(ball.willBeShootByUser);
    // Asks for the opposite of the ball's present flag, then reads the flag again. The button thus
    // shows what the ball holds after the panel's call, not merely what was asked for.
    toggle.onClick([&panel, &ball, showTest] {
        panel.OnToggle_Test(!ball.willBeShootByUser);
        showTest(ball.willBeShootByUser);
    });

    Slider& curve = addSliderRow(page, "Curve", -90);
    Slider& aim = addSliderRow(page, "Aim", -118);
    // Subscribed ahead of the setValue calls below, so that a change they raise reaches the panel.
    curve.valueChanged.subscribe(panel, &ShootAIDebug::onValueChanged_CurveLevel);
    aim.valueChanged.subscribe(panel, &ShootAIDebug::onValueChanged_Difficulty);
    // The panel's kicks start as the computer's own do.
    curve.setValue(ball._curveLevel);
    aim.setValue(ball._difficulty);
    // These start at the ball's own heights, which the panel shows when it first opens.
    Slider& middle = addSliderRow(page, "Y middle", -146, &panel._labelYMiddle);
    Slider& end = addSliderRow(page, "Y end", -174, &panel._labelYEnd);
    // Here the handlers are subscribed after setValue, the other way round from Curve and Aim, so
    // placing the sliders does not call the panel. Between bounds of 1 and 3 a height of 2.5 gives
    // a share of 0.75. shareOf does not clamp: a height outside the bounds gives a share below 0
    // or above 1.
    middle.setValue(shareOf(ball.yMiddle, ShootAIDebug::kYMiddleLow, ShootAIDebug::kYMiddleHigh));
    end.setValue(shareOf(ball.yEnd, ShootAIDebug::kYEndLow, ShootAIDebug::kYEndHigh));
    middle.valueChanged.subscribe(panel, &ShootAIDebug::onValueChanged_YMiddle);
    end.valueChanged.subscribe(panel, &ShootAIDebug::onValueChanged_YEnd);

    // Only shown: where the bend of the last path lies between its bounds.
    panel._sliderCurveRange = addSliderRow(page, "Bend", -202, &panel._labelCurve);
    panel._sliderCurveRange->interactable = false;
    kit::button(page, "Computer shoots", literal("Computer shoots"), place::bottom({0, 16}, {180, kChoiceHeight}),
                kit::kRed)
        .onClick(panel, &ShootAIDebug::OnClick_Shoot);
}

} // namespace

void addTuning(Object& canvas, const Pitch& pitch) {
    Object& tray = addTray(canvas, 300);
    // The 40 units left free at the top hold the row of page buttons.
    Object& pages = addRect(tray, "Pages", place::fill(6, 6, 6, 40));
    Object& values = addRect(pages, "Values");
    Object& sliders = addRect(pages, "Sliders");
    Object& score = addRect(pages, "Score");
    Object& computer = addRect(pages, "Computer");
    // Pages and names are matched by index alone, so both arrays must keep the same order.
    const std::array<Object*, 4> all{&values, &sliders, &score, &computer};
    const std::array<const char*, 4> names{"Values", "Sliders", "Score", "Computer"};
    constexpr float kPageStep = 79;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Centres the four buttons: 79 times -1.5, -0.5, 0.5 and 1.5 gives -118.5, -39.5, 39.5 and
        // 118.5. The 1.5 is half of 4 - 1, so a fifth page would need 2 here.
        const float x = kPageStep * (static_cast<float>(i) - 1.5F);
        kit::button(tray, fmt::format("{} page", names.at(i)), literal(names.at(i)),
                    place::top({x, -20}, {kPageStep - 5, 30}), kit::kBlue)
            .onClick([all, i] {
                // Shows the chosen page and hides the others in one pass. The handler has its own
                // copy of the pointers, as the local array is gone by the time of a click.
                for (std::size_t j = 0; j < all.size(); ++j) all.at(j)->setActive(i == j);
            });
    }
    // Only Values stays active, the same state as a press on its button gives.
    sliders.setActive(false);
    score.setActive(false);
    computer.setActive(false);

    // The fifteen values, two to a row.
    auto& script = values.add<TestingScript>();
    script.shootScript = pitch.ball;
    script.gk = pitch.keeper.object.require<GoalKeeperLevel>();
    for (int i = 0; i < TestingScript::kValueCount; ++i) {
        // Cells fill left to right, then down. Value 3 lands in the right half of row 1 at y = -16
        // - 27 = -43; the last one, 14, sits alone on the left of row 7 at y = -205.
        const float x = i % 2 == 0 ? 0 : 0.5F;
        const int row = i / 2;
        const float y = -16 - static_cast<float>(row) * 27;
        Object& cell = addRect(values, TestingScript::nameOf(i), {{x, 1}, {x + 0.5F, 1}, {0, y}, {-4, 25}});
        addLabel(cell, "Label", TestingScript::nameOf(i), place::fill(2, 0, 62, 0), 11);
        // Appended in index order, so entry i of the list is the field beside the label nameOf(i).
        script.fields.emplace_back(kit::inputField(cell, "Field", literal(), place::right({-30, 0}, {60, 24})));
    }
    script.status = kit::sentence(values, "Status", literal(), place::band(0, 30, 22), 11).colored(kit::kRed.top);
    kit::button(values, "Apply", literal("Apply"), place::bottom({0, 12}, {120, 30}))
        .onClick(script, &TestingScript::ApplyValues);

    auto& kick = sliders.add<ShootDebug>();
    // As each row gets a label to fill in, addSliderRow prints no number itself and leaves the
    // readout to the component. The handlers are subscribed once all four sliders and labels are
    // set, so none can run while one of these fields is still empty.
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
    // Stepped by the number of keeper levels, so that the slider moves in levels and not smoothly.
    keeper._sliderLevelGK->steps = GoalKeeperLevel::kLevelCount;
    keeper._sliderPredictFactor->valueChanged.subscribe(keeper, &GKDebug::onValueChange_PredictFactor);
    keeper._sliderLevelGK->valueChanged.subscribe(keeper, &GKDebug::onValueChanged_LevelGK);

    auto& booking = score.add<DebugScript>();
    booking.scoreText = kit::title(score, "Points", literal("0"), place::top({0, -40}, {100, 40}), 30);
    kit::button(score, "Fewer", literal("-"), place::top({-90, -40}, {44, 44}), kit::kBlue)
        .onClick(booking, &DebugScript::RemovePoints);
    kit::iconButton(score, "More", "plus", place::top({90, -40}, {44, 44})).onClick(booking, &DebugScript::AddPoints);
    Text& total = addLabel(score, "Total", "", place::band(1, -90, 24, 20), 14);
    // The total is read after Goal() has run. Its label is written nowhere else, so it stays blank
    // until the first press.
    kit::button(score, "Book a goal", literal("Book a goal"), place::top({0, -130}, {180, 40}))
        .onClick([&booking, &total] {
            booking.Goal();
            total.text = fmt::format("Level score {}", LevelManager::totalGoals);
        });
    auto& hearts = score.add<livesHack>();
    kit::button(score, "Twelve hearts", literal("+12 hearts"), place::top({0, -184}, {180, 40}), kit::kRed)
        .onClick(hearts, &livesHack::Hack);

    addComputerPage(computer, pitch.ball);
}

void addReplay(World& world, Object& canvas) {
    // Kicks and dives are recorded by separate components on world objects of their own, not on
    // the tray. The buttons speak to RecordDebug, which is handed no reference to either recorder
    // here.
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
    // First among the canvas's children, so that the line lies beneath the tray and not over it.
    trail.setSiblingIndex(0);
    auto& line = trail.add<Polyline>();
    line.color = kit::kGold.top;
    line.width = 5;
    auto& drawn = trail.add<ShootSimulation>();
    // This link ties the drawing to the pitch's own ball; the rest of the bench only shows the
    // line and names gestures.
    pitch.ball.simulation = drawn;
    Object& tray = addTray(canvas, 40);
    Text& gesture =
        addLabel(tray, "Gesture", "Draw the ball's way from it towards the goal", place::fill(12, 0, 12, 0));
    EventTouch& touch = EventTouch::share();
    // Makes a handler for each gesture: the outer lambda fixes the text, and the inner one ignores
    // the event's argument. The text is kept as a bare pointer, so callers must pass something
    // that lasts, as the string literals below do.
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
