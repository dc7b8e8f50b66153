/*
 * Builds the scene in which one challenge is played. The chosen challenge comes from
 * ChallengeLevelSettings::Instance, which has to be set before the rows and the winnings are made.
 * The pitch and the top bar come first, because the manager, the barrier and the flying coins need
 * their objects; then ChallengeLevelManager and ChallengeLevelUI are linked to each other and
 * given their views. The continue offer and the result window are added last. A win pays through
 * the coins that fly to the top bar.
 */
#include "game/career/challenge/ChallengeLevelDataSaver.h"
#include "game/career/challenge/ChallengeLevelManager.h"
#include "game/career/challenge/ChallengeLevelUI.h"
#include "game/career/level/ContinueTimer.h"
#include "game/home/economy/Flyers.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/wall/Wall.h"
#include "platform/Settings.h"
#include "scenes/career/Celebration.h"
#include "scenes/career/ChallengeScenes.h"
#include "scenes/career/GoalDiagram.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

namespace {

using kit::literal;

/// Four men, taken out of the wall's pool to stand wherever a kick wants them.
Object& addBarrier(World& world, Wall& wall) {
    constexpr int kMen = 4;
    Object& barrier = world.create("Barrier");
    // Stops early if the pool runs out. The men stand half a unit apart around the barrier's
    // middle: -0.75, -0.25, 0.25 and 0.75 for four.
    for (int i = 0; i < kMen && !wall._bodiesEditor.empty(); ++i) {
        Object& man = *wall._bodiesEditor.back();
        wall._bodiesEditor.pop_back();
        // The parent is set first, as the position and rotation that follow are relative to the
        // barrier.
        man.setParent(&barrier);
        man.setLocalPosition({(static_cast<float>(i) - (kMen - 1) / 2.0F) * 0.5F, 0, 0});
        man.setLocalRotation({});
        man.setActive(true);
    }
    return barrier;
}

// Turns an empty object into one objective's row. The row must already be under its parent, as its
// place among its siblings selects the objective; at() throws if there are more rows than
// objectives.
void fillObjectiveRow(Object& row) {
    row.add<RectTransform>(place::band(1, 0, 32));
    row.add<Image>(Gradient{kit::kInk.withAlpha(0.88F)}, 10).outlined(kit::kPanelEdge.withAlpha(0.55F), 1.2F);
    auto& ui = row.add<ChallengeObjectiveUI>();
    // The check and the progress text share one spot at the right, so they are meant to be seen
    // one at a time.
    ui.check = kit::picture(row, "Check", "Career/shot-scored", place::right({-22, 0}, {24, 24})).object();
    kit::playWhenShown(*ui.check, kit::popIn());
    ui.progress = kit::title(row, "Progress", literal(), place::right({-22, 0}, {38, 24}), 16);
    ui.objective = kit::sentence(row, "Text", literal(), place::fill(51, 1, 42, 1), 12).aligned(Align::Start);
    addGoalDiagram(row, ChallengeLevelSettings::Instance->objectives.at(row.siblingIndex()).area,
                   place::left({26, 0}, {38, 20}));
}

void addProgress(Object& canvas, ChallengeLevelUI& ui) {
    // Stretched along the top edge: 98 narrower than the canvas and shifted 41 to the left, it
    // leaves 8 free on the left and 90 on the right, where the kicks' counter stands. The pivot at
    // the top lets it grow downwards as rows are added.
    Object& rows = addRect(canvas, "Objectives", Place{{0, 1}, {1, 1}, {-41, -50}, {-98, 0}, {0.5F, 1}});
    rows.add<LayoutGroup>(LayoutGroup::Flow::Column, 3).fitsContent = true;
    ui.objectivesParent = rows;
    ui.objectivePrefab = fillObjectiveRow;

    Object& kicks = kit::well(canvas, "Kicks", place::topRight({-46, -66}, {76, 32}), 10).object();
    kit::icon(kicks, "Icon", "boot", place::left({17, 0}, {22, 22}));
    ui.currentShoots = kit::title(kicks, "Taken", literal(), place::left({38, 0}, {16, 24}), 17);
    kit::title(kicks, "Slash", literal("/"), place::left({49.5F, 0}, {14, 24}), 15);
    ui.totalShoots = kit::title(kicks, "Total", literal(), place::left({61, 0}, {16, 24}), 17);
}

/// A win pays the challenge's coins, which leave the panel's counter a moment after it shows and fly into the top
/// bar's. Each coin pays its share as it lands, or as the player leaves: nothing else pays them.
void addWinnings(Object& won, const Economy& economy, Vec2 panelSize, Button& leave) {
    // A scene opened on its own, with no challenge chosen, has nothing to pay.
    if (!ChallengeLevelSettings::Instance) return;
    const int coins = ChallengeLevelSettings::Instance->currencyToEarn;
    if (coins <= 0) return;
    const Vec2 counterAt{0, -196};
    Text& amount = kit::counter(won, "Winnings", "coin", place::top(counterAt, {118, 36}));
    amount.text = "+" + std::to_string(coins);
    amount.colored(kit::kGold);

    // Over the top bar, so that they are seen to land; laid out as the panel is.
    Object& flight = addRect(economy.front, "Winnings", place::centre({0, -8}, panelSize));
    flight.setActive(false);
    soundWhenShown(flight, "Sounds/coin");
    // Sized for the top bar's targets, which they end at a share of.
    constexpr std::array<Vec2, 4> kScattered{{{-66, -175}, {-30, -163}, {2, -169}, {30, -176}}};
    // The division rounds down, and the counter's own coin below pays what is left. For 125 coins,
    // four pay 12 each and the last pays 77; for 7, the share is 0 and the last pays all 7.
    const int share = coins / 10;
    for (const Vec2& at : kScattered) {
        Image& coin = kit::icon(flight, "Coin", "coin", place::top(at, {22, 22}));
        coin.object().setLocalScale(0.9F);
        auto& flyer = coin.object().add<CoinMoveMenu>();
        flyer.Target = economy.bar.coinTarget;
        flyer.speed = 40;
        flyer.ExplosionRange = 3;
        flyer.PointsToGive = static_cast<float>(share);
    }
    // The counter's own coin leaves at once; the others wait for half a second first.
    Image& coin = kit::icon(flight, "Coin", "coin", place::top(counterAt + Vec2{-39, 0}, {12, 12}));
    coin.object().setLocalScale(2.4F);
    auto& flyer = coin.object().add<CoinMove>();
    flyer.Target = economy.bar.coinTarget;
    flyer.speed = 50;
    flyer.PointsToGive = static_cast<float>(coins - share * std::ssize(kScattered));

    // The counter's clip and the leave button share this. Whichever comes second finds the flight
    // already active, so the coins don't start twice.
    const auto launch = guarded(flight, [&flight] { flight.setActive(true); });
    kit::playWhenShown(*amount.object().parent(), kit::popIn("PopIn", 0.35F).event(1, launch));
    leave.onClick(launch);
}

void addResult(Object& canvas, ChallengeLevelUI& ui, const Economy& economy) {
    constexpr Vec2 kPanelSize{290, 300};
    const kit::Window window = kit::window(canvas, "Result", literal(), kPanelSize);
    ui.afterLevel = window.root;
    const Place cup = place::top({0, -106}, {124, 124});
    // The window's own ribbon lends its place and is then hidden, because a win and a defeat each
    // bring a ribbon of their own in a different tone.
    const Place ribbon = rectOf(*window.body.find("Ribbon")).place();
    window.body.find("Ribbon")->setActive(false);

    Object& won = addRect(window.body, "Won");
    addTrophy(won, cup);
    kit::ribbon(won, "Ribbon", literal(), ribbon);
    addConfetti(won);
    soundWhenShown(won, "Sounds/career/victory");
    Button& leave = kit::button(won, "Continue", "Button.Continue", place::bottom({0, 46}, {190, 52}));
    // Comes before LoadHome is added to the same button, so that the coins' launch stands ahead of
    // leaving the scene.
    addWinnings(won, economy, kPanelSize, leave);
    leave.onClick(ChallengeLevelUI::LoadHome);
    ui.winView = won;

    Object& lost = addRect(window.body, "Lost");
    kit::picture(lost, "Cup", "Career/cup-plain", cup);
    kit::ribbon(lost, "Ribbon", literal(), ribbon, kit::kGrey);
    soundWhenShown(lost, "Sounds/career/defeat");
    kit::button(lost, "Home", "Map.Challenges", place::bottom({-67, 46}, {126, 52}), kit::kBlue)
        .onClick(ChallengeLevelUI::LoadHome);
    kit::button(lost, "Repeat", "Result.Replay", place::bottom({67, 46}, {126, 52}))
        .onClick(ChallengeLevelUI::RepeatButton);
    ui.loseView = lost;

    // The title and the number are shared by both views. They are added after them, so that they
    // lie over the ribbon and the cup.
    ui.resultText = kit::title(window.body, "Title", literal(), place::top({0, 1}, ribbon.size - Vec2{18, 4}), 22);
    ui.challengeLevel = kit::title(window.body, "Number", literal(), place::top({0, -88}, {56, 40}), 32);
}

// Gives the saver the very ball and barrier that are in play, so the barrier must have been built
// by then.
void addAuthoring(Object& canvas, const Pitch& pitch, Object& barrier) {
    auto& saver = canvas.add<ChallengeLevelDataSaver>();
    saver.ball = pitch.ball.object();
    saver.barrier = barrier;
    kit::button(canvas, "Save", literal("XML"), place::bottomRight({-36, 80}, {56, 38}), kit::kGrey)
        .onClick(saver, &ChallengeLevelDataSaver::Save, false);
}

} // namespace

void buildChallengeLevel(World& world) {
    // With no challenge chosen, the first in the table is played. This has to come first, since
    // later steps read the instance.
    if (!ChallengeLevelSettings::Instance)
        world.create("ChallengeLevelSettings").add<ChallengeLevelSettings>().SetLevel(challengeTable().front());
    const Pitch pitch = buildPitch(world, {.drivesTurns = false});
    const Economy economy = addEconomy(world);
    // The top bar's settings button serves here as the way out, so its icon is swapped for the
    // back arrow.
    Button& leave = economy.bar.settingsButton.onClick(ChallengeLevelUI::LoadHome);
    const Ref<Object> sign = leave.face->find("Icon");
    sign->require<Image>().sprite = assets::texture("Icons/back");

    Object& canvas = kit::canvas(world, "GameManagerCanvas");
    auto& manager = canvas.add<ChallengeLevelManager>();
    auto& ui = canvas.add<ChallengeLevelUI>();
    manager.ui = ui;
    manager.barrier = addBarrier(world, pitch.wall);
    manager.goalKeeper = pitch.keeper.object;
    // Found by name, so the clone must already be in the world when this runs.
    manager.goalKeeperClone = world.find("GoalKeeperClone");
    ui.lm = manager;
    addProgress(canvas, ui);
    if (settings().developer) addAuthoring(canvas, pitch, *manager.barrier);

    ContinueTimer& offer = addContinueOffer(canvas, economy);
    offer.challengeUI = ui;
    // Declining the offer leads to the failed result, and the UI keeps the offer's object as its
    // continueWindow.
    offer.NoButt->onClick(ui, &ChallengeLevelUI::ShowLevelFailed);
    ui.continueWindow = offer.object();
    addResult(canvas, ui, economy);
}

} // namespace tc
