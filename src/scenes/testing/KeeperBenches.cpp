/*
 * Builds two benches played against the computer: one where the keeper is worked by hand, and a
 * match with a score board. In the first, finger steering runs beside a debug panel whose buttons
 * and slider drive the keeper, and a swap button turns the roles round for panel, ball and camera
 * together. In the second, the texts and the result window are handed to the match component, and
 * both restart buttons lead back to it.
 */
#include "scenes/testing/BenchParts.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/dev/KeeperDebug.h"
#include "game/shooting/dev/SimpleMatchLogic.h"
#include "game/shooting/keeper/DemoGoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"

namespace tc::benches {

using kit::literal;

namespace {

/// A finger held on either half of the screen walks the keeper that way.
class KeeperSteering final : public Component {
    // Polled every frame, so the keeper keeps walking while the finger stays down. A finger over a
    // canvas object is ignored, so that pressing a tray button does not walk him as well. On a
    // screen 400 wide, x = 300 calls the move to his left; x = 200 calls the move to his right,
    // since the comparison is strict.
    void lateUpdate() override {
        GoalKeeperHorizontalFly& keeper = *GoalKeeperHorizontalFly::share;
        if (!Input::held() || keeper.IsAIControl() || Canvas::objectAt(Canvas::screenToWorld(Input::position()))) {
            return;
        }
        // Seen from behind the goal, -x is on the right.
        Input::position().x > Screen::width() / 2 ? keeper.MoveGKToLeft() : keeper.MoveGKToRight();
    }
};

} // namespace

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
    // The handler keeps and flips its own copy of this flag, which is why it is mutable. The first
    // press turns it to false, so the panel and the camera get false and willBeShootByUser becomes
    // true; the second press swaps back. All three must change together, or the view and the
    // kicker would disagree.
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
    // Counting from the menu's height keeps the board clear of it: 76 + 34 places it 110 below the
    // top.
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
    // One press does two things: closeOn makes the button close the window and hands it back, and
    // the restart is then added to it.
    result.closeOn(kit::button(result.body, "Again", literal("Again"), place::bottom({0, 36}, {140, 44})))
        .onClick(match, &SimpleMatchLogic::OnClick_RestartGame);
}

} // namespace tc::benches
