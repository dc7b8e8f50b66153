/*
 * Builds the two result windows and the two alert windows of an online match and stores references
 * to them in the match's fields, through which the match reaches them while it runs. Clicks travel
 * the other way: the buttons call OnRematchButton, OnBackButton and OpenCoinsShop on that same
 * match. Both results come from one builder, so the win and defeat windows share a layout and
 * differ in title, colours and decoration. The coin bursts are made last, because they need the
 * finished panels and buttons as well as the coin counter of the economy bar.
 */
#include "scenes/online/OnlineMatchWindows.h"

#include "game/home/economy/AnimacionCobrar.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "scenes/home/Economy.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/kit/Kit.h"
#include "scenes/worldcup/CupLook.h"

namespace tc::onlineMatch {

namespace {

using kit::literal;
using Match = MultiplayerGameplayManager;

// A side of -1 puts the crest 70 units left of the card's middle and 1 puts it 70 right. The score
// well hangs under the object that crest creates with this name, so the lookup has to follow that
// call. The points label gets no text here; it is handed back in the block for the match to fill.
Match::TeamBlock addTeamBlock(Object& card, const char* name, float side) {
    const TeamLabel team = cupLook::crest(card, name, {side * 70, 40}, 70, 124);
    Object& hollow = kit::well(*card.find(name), "Score", place::centre({0, -80}, {96, 38}), 10).object();
    return {team.name, kit::title(hollow, "Points", literal(), place::fill(3, 0, 3, 0), 28).colored(kit::kGold),
            team.flag};
}

// Carries out of addResult the parts that ResultPanel does not hold. The match keeps them in
// separate win and defeat fields, so addResults uses one of these for each window.
struct ResultButtons {
    Ref<Button> rematch;
    Ref<Button> back;
    Ref<Object> rivalWants;
    Ref<Object> rivalLeft;
};

// Returns the panel and also fills the buttons argument, which addResults reads afterwards. The
// object names given here matter as little as the layout does to the match, which works through
// the returned references.
Match::ResultPanel addResult(Object& canvas, Match& match, bool won, ResultButtons& buttons) {
    const kit::Window window =
        kit::window(canvas, won ? "AfterGameWin" : "AfterGameLose", won ? "Mundial.Victoria" : "Mundial.Derrota",
                    {300, 420}, won ? kit::kGreen : kit::kRed);
    if (won) kit::rays(window.body, place::top({0, -92}, {200, 200}));
    cupLook::mascot(window.body, place::top({4, -86}, {116, 116}), won);
    Object& card = kit::card(window.body, "Result", place::top({0, -220}, {272, 146})).object();
    kit::title(card, "Versus", literal("VS."), place::centre({0, 40}, {50, 30}), 20);
    const Match::TeamBlock mine = addTeamBlock(card, "Player", -1);
    const Match::TeamBlock rivals = addTeamBlock(card, "Rival", 1);

    // Both notes fill this same 270 by 22 strip, so they would print over each other if they were
    // active together.
    Object& notes = addRect(window.body, "Notes", place::bottom({0, 98}, {270, 22}));
    buttons.rivalWants =
        kit::sentence(notes, "RivalWants", "Online.RivalWantsRematch", place::fill(), 13).colored(kit::kGold).object();
    kit::playWhenShown(*buttons.rivalWants, kit::pulse());
    buttons.rivalLeft =
        kit::sentence(notes, "RivalLeft", "Online.RivalLeft", place::fill(), 13).colored(kit::kMist).object();
    // Neither note holds until the rival has answered or gone, so both start hidden.
    buttons.rivalWants->setActive(false);
    buttons.rivalLeft->setActive(false);

    Button& rematch = kit::blankButton(window.body, "Rematch", place::bottom({-68, 44}, {128, 58}), kit::kBlue);
    kit::title(*rematch.face, "Label", "Online.Rematch", place::band(1, -15, 22, 6), 17);
    kit::icon(*rematch.face, "Icon", "coin", place::bottom({-22, 15}, {20, 20}));
    // The price is turned into text once, while the window is built. The current cup must be
    // chosen by then, and a later change of its cost would not reach this label. Aligning to the
    // start keeps the figure next to the coin however many digits it has.
    kit::title(*rematch.face, "Price", literal(std::to_string(MundialOnlineHome::currentCup().CoinsCost)),
               place::bottom({16, 15}, {52, 22}), 18)
        .aligned(Align::Start);
    rematch.onClick(match, &Match::OnRematchButton);
    // The two buttons stand 136 apart (-68 and 68) and are 128 wide, which leaves 8 units between
    // them.
    Button& back = kit::button(window.body, "Back", "Online.Leave", place::bottom({68, 44}, {128, 58}), kit::kGreen);
    back.onClick(match, &Match::OnBackButton);
    buttons.rematch = rematch;
    buttons.back = back;
    if (won) cupLook::confetti(window.root);
    cupLook::soundWhenShown(window.root, "Sound/whistle", 0.7F);
    return {window.root, mine, rivals};
}

} // namespace

// Each window has its own set of buttons and notes, so anything the match changes on them has to
// be done through the pair of fields, win and defeat.
void addResults(Object& canvas, Match& match, const Economy& economy) {
    ResultButtons win;
    ResultButtons lose;
    match.afterGameWin = addResult(canvas, match, true, win);
    match.afterGameLose = addResult(canvas, match, false, lose);
    match.RematchButtonWin = win.rematch;
    match.RematchButtonDefeat = lose.rematch;
    match.BackButtonWin = win.back;
    match.BackButtonDefeat = lose.back;
    match.WinRivalQuiereRematch = win.rivalWants;
    match.DefeatRivalQuiereRematch = lose.rivalWants;
    match.WinRivalNoQuiereRematch = win.rivalLeft;
    match.DefeatRivalNoQuiereRematch = lose.rivalLeft;

    // The bursts hang on the panel inside each window, found by name, so both roots must be set
    // before this point.
    Object& winPanel = *match.afterGameWin.root->find("Panel");
    Object& losePanel = *match.afterGameLose.root->find("Panel");
    // Winnings run between the score well around the player's own points and the coin counter. The
    // two stake bursts below name the counter first and the face of that window's rematch button
    // second.
    match.AnimGanarMonedas = addBurst(winPanel, kit::Currency::Coins,
                                      *match.afterGameWin.mine.points->object().parent(), economy.bar.coinTarget);
    match.AnimApostarAfterWin = addBurst(winPanel, kit::Currency::Coins, economy.bar.coinTarget, *win.rematch->face);
    match.AnimApostarAfterLose = addBurst(losePanel, kit::Currency::Coins, economy.bar.coinTarget, *lose.rematch->face);
}

// Ok on the lost connection merely closes that alert and tells the match nothing.
void addAlerts(Object& canvas, Match& match, const Economy& economy) {
    const kit::Window lost = kit::window(canvas, "ErrorDeConexion", "Online.ConnectionLost", {270, 230}, kit::kRed);
    kit::picture(lost.body, "Signal", "Online/no-signal", place::top({0, -76}, {84, 76}));
    kit::sentence(lost.body, "Words", "Online.ConnectionLostText", place::band(0, 90, 44, 20), 14);
    lost.closeOn(kit::button(lost.body, "Ok", "Button.Ok", place::bottom({0, 40}, {140, 46})));
    match.ErrorDeConexionWarning = lost.root;

    const kit::Window poor = kit::window(canvas, "WarningNoCoins", "Online.NeedCoins", {270, 230}, kit::kGold);
    kit::icon(poor.body, "Coins", "moneybag", place::top({0, -78}, {80, 80}));
    kit::sentence(poor.body, "Words", "Online.RematchTooDear", place::band(0, 90, 44, 20), 14);
    // One press does two things: it opens the coin shop through the match and closes this alert,
    // so the shop is not left with the warning over it.
    poor.closeOn(kit::button(poor.body, "Shop", "Shop.Coins", place::bottom({0, 40}, {150, 46}), kit::kGold)
                     .onClick(match, &Match::OpenCoinsShop));
    poor.addCloseButton();
    match.WarningNoCoins = poor.root;
    match.TiendaMonedasButton = economy.bar.coinsButton;
}

} // namespace tc::onlineMatch
