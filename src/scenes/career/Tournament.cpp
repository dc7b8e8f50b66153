// A tournament level's score board, its bracket, and the panels that follow each match.
#include "engine/ui/Polyline.h"
#include "game/career/Cups.h"
#include "game/career/LevelData.h"
#include "game/career/level/AfterGameScript.h"
#include "game/career/level/RewardFlight.h"
#include "game/career/tournament/P1VSP2.h"
#include "game/career/tournament/TournamentScript.h"
#include "game/career/tournament/VictoryScript.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "scenes/career/Celebration.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

namespace {

using kit::literal;

const Place kMainButton = place::bottom({0, 44}, {190, 52});

// The box and the upward nudge both follow the letter's size: size 11 gets a box of 15.4 and a
// nudge of 0.66.
Text& addInitial(Object& disc, float size) {
    return kit::title(disc, "Initial", literal(), place::centre({-0.5F, size * 0.06F}, Vec2{size * 1.4F}), size);
}

/// One side of the board. Answers its name.
Text& addSide(Object& board, const char* name, float side, P1VSP2::Markers& markers) {
    // The side is -1 for the player and 1 for the rival. It mirrors the half about the board's
    // middle and also picks the caption below: a translated "you" on the left, an empty name on
    // the right.
    Object& half = addRect(board, name, place::centre({side * 92, 0}, {130, 50}));
    for (int shot = 0; shot < P1VSP2::kShots; ++shot) {
        // Subtracting 2 centres a row of five: shot 0 stands at -46, shot 2 at 0 and shot 4 at 46.
        Image& marker = kit::picture(half, "Shot", "Career/shot-open",
                                     place::centre({static_cast<float>(shot - 2) * 23, -11}, {21, 21}));
        kit::addClip(marker.object(), AnimationClip{"Mark"}.scale({{0, 2.2F}, {0.4F, 1, Ease::OutBounce}}));
        markers.at(shot) = marker;
    }
    return kit::title(half, "Name", side < 0 ? kit::Caption{"Tournament.You"} : literal(),
                      place::centre({0, 13}, {110, 20}), 15);
}

void addBoard(Object& root, P1VSP2& match, TournamentScript& cup) {
    Object& board = kit::shape(root, "Board", place::top({0, -78}, {320, 56}), kit::kPanel, 16)
                        .outlined(kit::kPanelEdge, 1.5F)
                        .object();
    addSide(board, "Player", -1, match.P1Goals).colored(kit::kGold);
    // The rival changes from round to round, so the name and the letter are handed to the cup to
    // fill in.
    cup.EnemyName = addSide(board, "Rival", 1, match.P2Goals);
    kit::picture(board, "Cup", "Career/cup-gold", place::centre({0, 0}, {46, 46}));
    cup.EnemyLetter = addInitial(
        kit::picture(board, "Rival", "Career/button-normal", place::topRight({-16, -14}, {24, 24})).object(), 11);
    // The order is open, missed, scored. The first is the texture that the markers already start
    // with.
    match.Balls = {assets::texture("Career/shot-open"), assets::texture("Career/shot-missed"),
                   assets::texture("Career/shot-scored")};
}

// Answers where a slot's disc goes, measured from the top middle of the panel. A slot in a given
// round spans 2^round entrants and sits at the middle of them. Rows are 39 apart: in round 0,
// slots 0 and 1 are at -56 and -95, and slot 0 of round 1 is at -75.5, halfway between. The round
// must be 0 to 3, as there are four columns.
Vec2 slotSpot(int round, int slot) {
    constexpr std::array kColumns{-46.0F, 8.0F, 60.0F, 112.0F};
    const auto span = static_cast<float>(1 << round);
    return {kColumns.at(round), -56 - 39 * (span * (static_cast<float>(slot) + 0.5F) - 0.5F)};
}

// Builds the bracket from left to right, round by round, and leaves the names and initials empty
// for the cup to fill in.
void addTree(Object& body, TournamentScript& cup) {
    Object& lines = addRect(body, "Lines");
    // Column 3 holds the winner's slot, so the glow and the cup are placed from it and follow if
    // the columns move.
    kit::glow(body, place::top(slotSpot(3, 0) + Vec2{0, 40}, {120, 120}));
    kit::picture(body, "Cup", "Career/cup-gold", place::top(slotSpot(3, 0) + Vec2{0, 54}, {62, 62}));
    for (int round = 0; round < std::ssize(cup.lines); ++round) {
        // The shift halves the slots with each round: 8 entrants would give 8, 4, 2 and then 1.
        for (int slot = 0; slot < Bracket::kEntrants >> round; ++slot) {
            const Vec2 spot = slotSpot(round, slot);
            // Name cards stand beside the first column alone; later rounds show just a disc with
            // an initial.
            if (round == 0) {
                Object& card = kit::card(body, "Entrant", place::top(spot + Vec2{-46, 1}, {96, 28})).object();
                cup.nameTexts.emplace_back(
                    kit::sentence(card, "Name", literal(), place::fill(10, 0, 18, 0)).aligned(Align::Start));
            }
            const float size = 38 + 4 * static_cast<float>(round);
            Image& disc = kit::picture(body, "Slot", "Career/button-empty", place::top(spot, Vec2{size}));
            addInitial(disc.object(), size * 0.42F);
            // These are the slots' discs, not the lines between them. They are added in slot
            // order, so the indices are round, then slot. The initial is a child of its disc and
            // can be reached from it.
            cup.lines.at(round).emplace_back(disc);
            // The winner's slot leads nowhere. Going on would also ask slotSpot for a column past
            // its last one.
            if (round > Bracket::kFinal) continue;
            auto& line = addRect(lines, "Line", place::top({}, {})).add<Polyline>();
            // Two neighbouring slots meet in one: slots 2 and 3 both lead to slot 1 of the next
            // round.
            const Vec2 next = slotSpot(round + 1, slot / 2);
            // The line runs level to halfway between the columns, then up or down, then level
            // again. From round 0 to round 1 the bend is at x = -19, midway between -46 and 8.
            const float bend = (spot.x + next.x) / 2;
            line.points = {spot, {bend, spot.y}, {bend, next.y}, next};
            line.color = kit::kPanelEdge;
            line.width = 2.5F;
        }
    }
    cup.rivalSprite = assets::texture("Career/button-normal");
    cup.playerSprite = assets::texture("Career/button-selected");
}

Object& addBracket(Object& root, TournamentScript& cup) {
    const kit::Window window = kit::window(root, "Bracket", literal(), {306, 430});
    // Active under a root that addTournament switches off, so the bracket is the panel that greets
    // the player as soon as the tournament is switched on.
    window.root.setActive(true);
    cup.PhaseText = window.title;
    addTree(window.body, cup);
    // One press closes the bracket and starts the match. The label is kept because its wording is
    // left to the cup.
    Button& play = window.closeOn(kit::button(window.body, "Play", literal(), kMainButton));
    cup.PlayText = kit::labelOf(play.onClick(cup, &TournamentScript::StartVictory));
    return window.root;
}

/// Its button leads back to the bracket, one round on.
kit::Window addWinPanel(Object& root, const char* name, const char* title, TournamentScript& cup, Object& bracket) {
    const kit::Window window = kit::window(root, name, title, {280, 290}, kit::kGold);
    soundWhenShown(window.root, "Sounds/career/victory");
    addConfetti(window.body);
    // Phase is registered ahead of the bracket's return, so that the bracket comes back with the
    // next round's state rather than the old one.
    kit::button(window.body, "Continue", "Button.Continue", kMainButton)
        .onClick(window.root, &Object::setActive, false)
        .onClick(cup, &TournamentScript::Phase)
        .onClick(bracket, &Object::setActive, true);
    return window;
}

// Builds the three ways a match can end: a round won, the final won, or a loss. Both wins go back
// through the bracket, while a loss goes on to the level's result window.
void addDecisionPanels(Object& root, P1VSP2& match, Object& bracket, AfterGameScript& result) {
    // The match must already know its cup here, which is why addTournament links the two before it
    // calls this.
    TournamentScript& cup = *match.TableTournament;
    const kit::Window won = addWinPanel(root, "RoundWon", "Tournament.Won", cup, bracket);
    kit::rays(won.body, place::top({0, -86}, {180, 180}));
    kit::icon(won.body, "Ball", "ball", place::top({0, -86}, {80, 80}));
    kit::sentence(won.body, "Next", "Tournament.Next", place::band(1, -156, 22, 16)).colored(kit::kMist);
    cup.phaseContinueText = kit::title(won.body, "Round", literal(), place::band(1, -184, 34, 16), 26);
    // The panel's one button is Continue, made in addWinPanel. After a won round it also has the
    // match clear itself for the next rival; the panel for the final goes without this.
    won.body.getInChildren<Button>()->onClick(match, &P1VSP2::ClearInfor);
    match.Continue = won.root;

    const kit::Window champion = addWinPanel(root, "FinalWon", "Tournament.Victory", cup, bracket);
    addTrophy(champion.body, place::top({0, -96}, {112, 112}));
    kit::title(champion.body, "Text", "Tournament.CupIsYours", place::band(1, -186, 34, 16), 21);
    match.Reward = champion.root;

    const kit::Window lost = kit::window(root, "Lost", "Tournament.Lost", {280, 270}, kit::kGrey);
    kit::picture(lost.body, "Cup", "Career/cup-plain", place::top({0, -86}, {96, 96}))
        .object()
        .setLocalEuler({0, 0, 8});
    kit::sentence(lost.body, "Text", "Tournament.LostText", place::band(1, -166, 44, 20), 15);
    // The tournament has no second try within the level, so closing this panel opens the window
    // that follows any game.
    lost.closeOn(kit::button(lost.body, "Continue", "Button.Continue", kMainButton, kit::kBlue))
        .onClick(result, &AfterGameScript::OpenWindow);
    match.YouLose = lost.root;
}

Object& addCupReward(Object& root, const LevelStage& stage, const Cup& prize) {
    const kit::Window window = kit::window(root, "CupReward", prize.nameKey, {290, 350}, kit::kGold);
    soundWhenShown(window.root, "Sounds/career/chest");
    addTrophy(window.body, place::top({0, -108}, {136, 136}));
    kit::picture(window.body, "Stars", "Career/stars-3", place::top({0, -190}, {120, 55}));
    addConfetti(window.body);
    // Shrinks the panel to nothing in 0.45 seconds. The clip is on the window's root, whose
    // Animation is handed to VictoryScript below.
    kit::addClip(window.root,
                 AnimationClip{"TournamentCollectCup"}.on("Panel").scale({{0, 1}, {0.45F, 0, Ease::InBack}}));

    auto& victory = window.root.add<VictoryScript>();
    victory.rewAmount = prize.reward;
    victory.currCoinsText = kit::counter(window.body, "Coins", "coin", place::bottom({0, 104}, {150, 42}));
    // The counter keeps its icon beside its text, so the icon is found through their common
    // parent. It is the source of the reward's flight, and the economy bar's coin is the target.
    victory.spawnSource = victory.currCoinsText->object().parent()->find("Icon");
    victory.target = stage.economy.bar.coinTarget;
    victory.flights = addRewardFlight(window.root);
    victory.animParent = window.root.require<Animation>();
    victory.topBar = stage.economy.bar.root.require<Animation>();
    victory.Loader = stage.level;
    kit::button(window.body, "Collect", "Button.Collect", kMainButton).onClick(victory, &VictoryScript::GetReward);
    return window.root;
}

} // namespace

void addTournament(const LevelStage& stage, AfterGameScript& result) {
    // Without level data the lookup falls back to level 0, so the scene can still be built.
    const Cup& prize = cupOfLevel(LevelData::instance ? LevelData::instance->LevelInt : 0);
    Object& root = addRect(stage.canvas, "Tournament");
    // Stays hidden until the level switches it on through TournamentObject.
    root.setActive(false);
    stage.level.TournamentObject = root;

    auto& cup = root.add<TournamentScript>();
    cup.Names = {"Bruno", "Carla", "Marco", "Emma", "Felix", "Greta", "Hugo", "Kira"};
    auto& match = root.add<P1VSP2>();
    match.chances = prize.chances;
    match.lvlManager = stage.level;
    // Has to come before addDecisionPanels, which reads the cup from the match.
    match.TableTournament = cup;
    stage.pitch.ball.TournamentFightScript = match;
    stage.pitch.judge.TournamentFight = match;

    addBoard(root, match, cup);
    // The bracket is built first, as an argument, because the win panels' buttons need it to
    // return to.
    addDecisionPanels(root, match, addBracket(root, cup), result);
    cup.RewardEffect = addCupReward(root, stage, prize);
}

} // namespace tc
