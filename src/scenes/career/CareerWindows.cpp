/*
 * Builds the career's popup windows and hands those that LevelSystem opens to its references. The
 * level system must therefore exist first, which addCareerMap sees to. The buttons call the game's
 * own classes directly, and the windows hold no state of their own here.
 */
#include "game/career/LevelSystem.h"
#include "game/career/map/LevelDetails.h"
#include "game/career/map/LivesReset.h"
#include "game/career/map/TravelItem.h"
#include "game/core/DataSaver.h"
#include "scenes/career/CareerMap.h"
#include "scenes/career/Celebration.h"
#include "scenes/career/LevelPopup.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

// Stores both the LivesReset component and the window's root in the references, so the level
// system can reach the offer and its window separately. Cancel and the close button are wired to
// close the window; Confirm just calls Confirmed.
void addLivesReset(Object& canvas, LevelSystem& levels) {
    const kit::Window window = kit::window(canvas, "LivesReset", "LivesReset.Title", {290, 300}, kit::kRed);
    auto& offer = window.root.add<LivesReset>();
    levels.references.LivesResetor = offer;
    levels.references.LivesResetorOne = window.root;
    kit::glow(window.body, place::top({62, -80}, {130, 130}), kit::kRed.top);
    kit::picture(window.body, "Flag", "Career/checkpoint-open", place::top({-62, -80}, {66, 76}));
    kit::icon(window.body, "Arrow", "next", place::top({0, -80}, {30, 30}));
    kit::playWhenShown(kit::icon(window.body, "Heart", "heart", place::top({62, -80}, {70, 70})).object(),
                       kit::pulse());
    kit::sentence(window.body, "Text", "LivesReset.Text", place::band(1, -172, 90, 22));
    window.closeOn(
        kit::button(window.body, "Cancel", "Button.Cancel", place::bottom({-67, 44}, {124, 48}), kit::kBlue));
    kit::button(window.body, "Confirm", "LivesReset.Confirm", place::bottom({67, 44}, {124, 48}))
        .onClick(offer, &LivesReset::Confirmed);
    window.addCloseButton();
}

// Travel leads to stage 1, as the summit's button on the map does. The root is returned for the
// caller to keep as travelWindow.
Object& addStageFinished(Object& canvas) {
    const kit::Window window = kit::window(canvas, "StageFinished", "Stage.Finished", {290, 330}, kit::kGold);
    addTrophy(window.body, place::top({0, -108}, {130, 130}));
    kit::sentence(window.body, "Text", "Stage.FinishedText", place::band(1, -216, 62, 22), 15);
    kit::labelledButton(window.body, "Travel", "plane", "Stage.Travel", place::bottom({0, 46}, {180, 52})).onClick([] {
        TravelItem::GoToStage(1);
    });
    window.addCloseButton();
    addConfetti(window.body);
    return window.root;
}

/// Opened by the conversion of an old save, which also writes the amount.
void addOldUsersReward(Object& canvas) {
    const kit::Window window =
        kit::window(addRect(canvas, "RewardOldUsers"), "Window", "OldUsers.Title", {290, 320}, kit::kGold);
    kit::rays(window.body, place::top({0, -86}, {190, 190}));
    kit::playWhenShown(kit::icon(window.body, "Gift", "gift", place::top({0, -86}, {92, 92})).object(), kit::wiggle());
    kit::sentence(window.body, "Text", "OldUsers.Text", place::band(1, -166, 48, 22));
    // The name goes to the text's own object, not to the counter around it, so a search for
    // "RewardText" finds the text itself.
    kit::counter(window.body, "Coins", "coin", place::top({0, -214}, {150, 38})).object().name = "RewardText";
    Button& collect = kit::button(window.body, "Collect", "Button.Collect", place::bottom({0, 44}, {170, 50}));
    // The instance is looked up at the tap, not while building, so this window can be built before
    // there is a DataSaver. The same button then also closes the window.
    collect.onClick([] { DataSaver::instance->GiveReward(); });
    window.closeOn(collect);
}

} // namespace

void addCareerWindows(Object& canvas, LevelSystem& levels) {
    // Ahead of the player's state, whose creation may already choose a level.
    world().create("LevelData").add<LevelData>().setOrder(-1000);
    levels.references.travelWindow = addStageFinished(canvas);
    levels.references.window = addLevelPopup(canvas, levels);
    addLivesReset(canvas, levels);
    addOldUsersReward(canvas);
}

} // namespace tc
