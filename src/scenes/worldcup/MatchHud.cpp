/*
 * Builds what the World Cup adds to a match on the canvas: the score board, the sudden death
 * notice, the two turn banners and the windows for a win and a loss. The match gets references to
 * the parts that change, and the texts that depend on its state are left blank. Both teams go
 * through the same builders with a side of -1 or 1, which mirrors the positions.
 */
#include "scenes/worldcup/MatchHud.h"

#include "game/worldcup/offline/MundialLevelManager.h"
#include "scenes/worldcup/CupLook.h"

namespace tc {

namespace {

using kit::literal;
using Side = MundialLevelManager::Side;

/// One half of the score board: the player's on the left (-1), or the rival's on the right (1).
Side addBoardSide(Object& board, const char* name, float side, Ref<Text>& kicksLeft) {
    Object& half = addRect(board, name);
    const Align inwards = side < 0 ? Align::Start : Align::End;
    // On the left, the flag covers -155 to -115, the kicks -110 to -64 and the score -59 to -3.
    // The right half is the mirror image, which leaves 6 between the two scores.
    Image& flag = cupLook::flag(half, "Flag", {0.5F, 0.5F}, {side * 135, 8}, 40);
    Text& team = kit::title(half, "Name", literal(), place::centre({side * 84, -17}, {142, 16}), 12).aligned(inwards);

    // The counter goes out through the parameter, because a Side has room for the team and the
    // points only.
    kicksLeft = kit::counter(half, "Kicks", "ball", place::centre({side * 87, 8}, {46, 24}));
    Object& tile =
        kit::shape(half, "Score", place::centre({side * 31, 8}, {56, 32}), side < 0 ? kit::kBlue : kit::kRed, 8)
            .object();
    kit::gloss(tile, 6);
    Text& points = kit::title(tile, "Points", literal(), place::fill(2, 0, 2, 0), 23);
    points.style.wraps = false;
    return {{team, flag}, points};
}

/// It sweeps in from one side, lingers, and leaves by the other.
Animation& addBanner(Object& canvas, const char* name, const char* key, Gradient tone, float from) {
    Object& holder = addRect(canvas, name, place::top({0, -168}, {236, 44}));
    // The ribbon hands back its text, which lies two levels below the ribbon's own object. That
    // object is the one to move and hide, so this climb depends on how kit::ribbon nests its
    // parts.
    Object& banner =
        *kit::ribbon(holder, "Banner", key, place::centre({}, {236, 44}), tone).object().parent()->parent();
    banner.setActive(false);

    constexpr float kGone = 1.6F;
    // With `from` at -1 the banner starts at -420, is in the middle from 0.3 to 1.3 seconds, and
    // is out at 420 by 1.6.
    const Vec2 away{from * 420, 0};
    const Curve2 sweep{{0, away}, {0.3F, {}, Ease::OutBack}, {1.3F, {}}, {kGone, -away, Ease::InCubic}};
    // Any value above 0 counts as shown. The track falls from 1 to 0, so the banner stays on until
    // the very end of the sweep.
    const auto show = [](Object& object, float shown) { object.setActive(shown > 0); };
    // The clip is on the holder, which stays active, because it switches the banner itself on and
    // off. It finds the banner by the name given to the ribbon.
    return kit::addClip(
        holder,
        AnimationClip{"Sweep"}.on("Banner").track({{0, 1}, {kGone, 0}}, show).track2(sweep, setAnchoredPosition));
}

Side addResultSide(Object& card, const char* name, float side) {
    const TeamLabel team = cupLook::crest(card, name, {side * 66, 38}, 68, 122);
    // The crest returns its label and not its object, so the object is found again by name. The
    // score then hangs below the team's name and moves with the crest.
    Object& hollow = kit::well(*card.find(name), "Score", place::centre({0, -82}, {92, 38}), 10).object();
    return {team, kit::title(hollow, "Points", literal(), place::fill(3, 0, 3, 0), 28).colored(kit::kGold)};
}

MundialLevelManager::ResultWindow fillResult(const kit::Window& window, bool won) {
    if (won) kit::rays(window.body, place::top({0, -92}, {200, 200}));
    cupLook::mascot(window.body, place::top({4, -88}, {124, 124}), won);
    Object& card = kit::card(window.body, "Result", place::top({0, -226}, {268, 146})).object();
    kit::title(card, "Versus", literal("VS."), place::centre({0, 38}, {50, 30}), 20);
    // Two sources start together when the window shows, the whistle over the crowd's cheer or
    // groan.
    cupLook::soundWhenShown(window.root, "Sound/whistle", 0.7F);
    cupLook::soundWhenShown(window.root, won ? "Sound/crowd_goal" : "Sound/crowd_out", 0.8F);
    // The title goes along with the root, as the window for a loss is made without one.
    return {window.root, window.title, addResultSide(card, "Player", -1), addResultSide(card, "Rival", 1)};
}

} // namespace

void addScoreBoard(Object& canvas, MundialLevelManager& match) {
    Object& board = kit::shape(canvas, "Marcador", place::top({0, -79}, {326, 60}), kit::kPanel, 14)
                        .outlined(kit::kPanelEdge, 1.5F)
                        .object();
    match.boardPlayer = addBoardSide(board, "Player", -1, match.turnsPlayer);
    match.boardRival = addBoardSide(board, "Rival", 1, match.turnsRival);

    Object& notice = kit::shape(canvas, "SuddenDeath", place::top({0, -124}, {170, 25}), kit::kRed, kit::kRound)
                         .outlined(kWhite, 1.5F)
                         .object();
    kit::title(notice, "Label", "Mundial.SuddenDeath", place::fill(10, 1, 10, 1), 15);
    // Hidden before the pulse and the whistle are added, so both wait until sudden death shows the
    // notice.
    notice.setActive(false);
    kit::playWhenShown(notice, kit::pulse());
    cupLook::soundWhenShown(notice, "Sound/whistle", 0.7F);
    match.prorrogaText = notice;
}

void addTurnBanners(Object& canvas, MundialLevelManager& match) {
    // The banners come in from the sides that the teams have on the score board: the player's from
    // the left, the rival's from the right.
    match.yourTurn = addBanner(canvas, "YourTurn", "Mundial.YourTurn", kit::kGreen, -1);
    match.opponentTurn = addBanner(canvas, "OpponentTurn", "Mundial.RivalsTurn", kit::kRed, 1);
}

void addResultWindows(Object& canvas, MundialLevelManager& match) {
    const kit::Window win = kit::window(canvas, "AfterGameWin", "Mundial.Victoria", {296, 384}, kit::kGreen);
    match.afterGameWin = fillResult(win, true);
    kit::button(win.body, "Continue", "Button.Continue", place::bottom({0, 42}, {186, 52}))
        .onClick(match, &MundialLevelManager::Continuar);
    cupLook::confetti(win.root);

    // It is 32 higher than the window for a win, which makes room for the offer above the buttons.
    const kit::Window lose = kit::window(canvas, "AfterGameLose", literal(), {296, 416}, kit::kRed);
    match.afterGameLose = fillResult(lose, false);
    kit::sentence(lose.body, "Offer", "Mundial.ReplayText", place::band(0, 96, 34, 16), 13).colored(kit::kMist);
    Button& accept =
        kit::button(lose.body, "Continue", "Button.Continue", place::bottom({69, 44}, {130, 58}), kit::kBlue);
    kit::labelOf(accept).style.size = 18;
    // The result is accepted through the same Continuar() as after a win, so that method has to
    // tell the two cases apart by itself.
    accept.onClick(match, &MundialLevelManager::Continuar);

    Button& replay = kit::blankButton(lose.body, "Replay", place::bottom({-69, 44}, {130, 58}));
    kit::title(*replay.face, "Label", "Mundial.Replay", place::band(1, -15, 22, 6), 17);
    kit::icon(*replay.face, "Icon", "diamond", place::bottom({-20, 16}, {21, 21}));
    // The price is blank here and handed to the match, and the tap goes to Reintentar().
    match.replayPrice =
        kit::title(*replay.face, "Price", literal(), place::bottom({18, 16}, {48, 24}), 20).aligned(Align::Start);
    replay.onClick(match, &MundialLevelManager::Reintentar);
}

} // namespace tc
