/*
 * Builds the four pop-up windows of the offline World Cup under one panel, and stores in the
 * controller their roots and the parts that it changes later. addNews() lays out the three plain
 * windows, and addWinner() the one with the trophy and the chest. The crests all go into
 * playerLabels, as they stand for the same team. addWinner() must run before addBursts(), which
 * dereferences cup.cofre as the place the rewards fly from.
 */
#include "engine/ui/ParticleView.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/worldcup/offline/TournamentController.h"
#include "scenes/home/Economy.h"
#include "scenes/worldcup/CupLook.h"
#include "scenes/worldcup/CupViews.h"

namespace tc {

namespace {

using kit::Currency;

/// The mascot and the player's team, over a few words.
kit::Window addNews(Object& panel, TournamentController& cup, const char* name, const std::string& key, Gradient tone,
                    bool good) {
    const kit::Window window = kit::window(panel, name, key, {290, 320}, tone);
    if (good) kit::glow(window.body, place::top({-56, -108}, {190, 190}));
    cupLook::mascot(window.body, place::top({-58, -108}, {146, 146}), good);
    cup.playerLabels.push_back(cupLook::crest(window.body, "Team", {72, 68}, 84, 124));
    // The words' key comes from the title's, so "Mundial.New" needs a "Mundial.NewText" beside it
    // in the translations.
    kit::sentence(window.body, "Words", key + "Text", place::band(0, 108, 60, 20), 15);
    return window;
}

// It comes without an action, because the callers differ: two windows close themselves, and the
// knocked-out one calls CancelButton().
Button& addContinue(const kit::Window& window) {
    return kit::button(window.body, "Continue", "Button.Continue", place::bottom({0, 42}, {176, 50}));
}

/// It rattles harder and harder, crouches, and springs as the lid flies open.
AnimationClip chestOpening() {
    // The controller's own constant sets the moment of opening, so that the clip keeps in step
    // with it. It must stay above 1.4, the time of the scale key before it, or the keys would be
    // out of order.
    constexpr float kOpens = TournamentController::kChestShakeSeconds;
    const Curve rattle{{0, 0},     {0.2F, 3}, {0.4F, -3}, {0.58F, 5}, {0.74F, -5}, {0.88F, 7},
                       {1.0F, -7}, {1.1F, 9}, {1.2F, -9}, {1.3F, 10}, {1.4F, -10}, {1.55F, 0}};
    // The rattle swings from 3 degrees up to 10 and is level again at 1.55 seconds. Meanwhile the
    // chest swells to 1.1, shrinks to 0.88 at kOpens, and springs to 1.12 within another 0.3
    // seconds, the size it ends on.
    return AnimationClip{"Open"}
        .spin(rattle.smoothed())
        .scale({{0, 1}, {1.4F, 1.1F}, {kOpens, 0.88F, Ease::OutQuad}, {kOpens + 0.3F, 1.12F, Ease::OutBack}});
}

void addChest(Object& body, TournamentController& cup) {
    Object& chest = addRect(body, "Cofre", place::bottom({0, 166}, {130, 100}));
    kit::picture(chest, "Box", "WorldCup/chest", place::centre({0, -16}, {130, 70}));
    // The closed height is the controller's constant, as the controller holds the lid and the
    // texture of the open one.
    const Place lid = place::centre({0, TournamentController::kLidClosedY}, {130, 80});
    cup.lid = kit::picture(chest, "Lid", "WorldCup/chest-lid", lid);
    cup.tapaCofreAbierta = assets::texture("WorldCup/chest-lid-open");

    const ParticleSettings fountain{.rate = 34,
                                    .burst = 14,
                                    .life = {0.6F, 1},
                                    .speed = {70, 170},
                                    .size = {12, 24},
                                    .spin = {-120, 120},
                                    .volume = {80, 0, 0},
                                    .spread = 35,
                                    .colors = {kWhite, kit::kGold.top}};
    // The sound hangs under the sparkles, and they are switched off here. Showing them later
    // therefore starts the fountain and the reward sound together.
    Object& sparkles = addRect(chest, "Sparkles", place::centre({0, 20}, {}));
    cup.chestSparkles = sparkles.add<ParticleView>(fountain, assets::texture("Kit/sparkle")).particles();
    cupLook::soundWhenShown(sparkles, "Sounds/reward");
    sparkles.setActive(false);
    kit::addClip(chest, chestOpening()).timeBase = TimeBase::Game;
    cup.cofre = chest;
}

void addBursts(TournamentController& cup, const Economy& economy) {
    // The top bar does not count fireballs, so they fly off the top of the screen.
    Object& sky = addRect(economy.front, "Sky", place::top({0, 20}, {}));
    // The three bursts leave from the chest. Coins and hearts fly to their counters in the top
    // bar, while fireballs head for a point 20 above the screen's top edge.
    cup.animMonedas = addBurst(economy.front, Currency::Coins, *cup.cofre, economy.bar.coinTarget);
    cup.animCorazones = addBurst(economy.front, Currency::Hearts, *cup.cofre, economy.bar.heartTarget);
    cup.animFireballs = addBurst(economy.front, Currency::Fireballs, *cup.cofre, sky);
    // The same order as the bursts above: coins, hearts, fireballs.
    cup.rewardIcons = {assets::texture("Icons/coin"), assets::texture("Icons/heart"), assets::texture("Icons/fire")};
}

void addWinner(Object& panel, TournamentController& cup) {
    const kit::Window window = kit::window(panel, "PopUpGanador", "Mundial.Champions", {296, 440}, kit::kRed);
    kit::rays(window.body, place::top({-62, -112}, {210, 210}));
    kit::picture(window.body, "Trophy", "WorldCup/trophy", place::top({-62, -110}, {130, 150}));
    cup.playerLabels.push_back(cupLook::crest(window.body, "Team", {70, 126}, 92, 128));
    kit::glow(window.body, place::bottom({0, 176}, {260, 180}));
    addChest(window.body, cup);

    cup.textRecompensa = kit::counter(window.body, "Prize", "coin", place::bottom({0, 92}, {124, 34}));
    // The path begins with the name given to the counter one line up, so the two must change
    // together.
    cup.iconRecomensa = window.body.find("Prize/Icon")->get<Image>();
    cup.collectButton = kit::button(window.body, "Collect", "Button.Collect", place::bottom({0, 40}, {176, 50}))
                            .onClick(cup, &TournamentController::CobrarRecompensa);
    cup.confetti = cupLook::confetti(window.root);
    // Unlike the shower of the qualified window, this one does not start with its window. It waits
    // until it is played through cup.confetti.
    cup.confetti->playOnEnable = false;
    cupLook::soundWhenShown(window.root, "Sounds/fanfare");
    cup.popUpGanador = window.root;
}

} // namespace

void addCupWindows(Object& panel, TournamentController& cup, const Economy& economy) {
    const kit::Window fresh = addNews(panel, cup, "PopUpMundialNuevo", "Mundial.New", kit::kBlue, true);
    fresh.closeOn(addContinue(fresh));
    cup.popUpMundialNuevo = fresh.root;

    const kit::Window through = addNews(panel, cup, "PopUpClasificado", "Mundial.Qualified", kit::kGreen, true);
    through.closeOn(addContinue(through));
    cupLook::confetti(through.root);
    cupLook::soundWhenShown(through.root, "Sounds/fanfare", 0.7F);
    cup.popUpClasificado = through.root;

    const kit::Window out = addNews(panel, cup, "PopUpEliminado", "Mundial.Eliminated", kit::kRed, false);
    addContinue(out).onClick(cup, &TournamentController::CancelButton);
    cupLook::soundWhenShown(out.root, "Sound/crowd_out", 0.7F);
    cup.popUpEliminado = out.root;

    addWinner(panel, cup);
    // The chest exists from here on, and the bursts need it as their starting point.
    addBursts(cup, economy);
}

} // namespace tc
