/*
 * Builds the online mode of the home screen: one MundialOnlineHome on an inactive panel, and the
 * windows it opens. Each builder creates a window, wires its buttons to that component or to the
 * team picker, and stores the parts that change at run time in their fields. The order of the
 * calls matters, since later builders read what is already in the picker and the component, such
 * as the flag and nick that the search window refers to. The coin and diamond displays belong to
 * the economy bar, which therefore has to be there first.
 */
#include "scenes/online/OnlinePanel.h"

#include "game/backend/PlayfabRewardsChecker.h"
#include "game/core/LevelLoader.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/online/FlagsChanger.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "scenes/home/Economy.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/online/Leaderboards.h"
#include "scenes/online/Performer.h"
#include "scenes/online/TeamView.h"
#include "scenes/worldcup/CupLook.h"

namespace tc {

namespace {

using kit::literal;

// Hangs under the picker instead of the online panel, because the picker owns the choice being
// confirmed. No simply closes it, while Yes passes the decision to the picker and has no closing
// of its own here, so hiding the window is left to the picker through PopUpAlertaPaisOnline.
void addTeamWarning(StartSelectTeam& picker) {
    const kit::Window window = kit::window(picker.object(), "PopUpAlertaPaisOnline", "Online.YourCountry", {292, 320});
    kit::glow(window.body, place::top({0, -88}, {230, 170}));
    // The crest is built without a team; the picker keeps its label so that it can show the
    // country about to be confirmed.
    picker.warningLabel = cupLook::crest(window.body, "Team", {0, 78}, 104, 240);
    kit::sentence(window.body, "Words", "Online.CountryWarning", place::band(0, 112, 68, 20), 14);
    window.closeOn(kit::button(window.body, "No", "Button.No", place::bottom({-70, 44}, {110, 48}), kit::kBlue));
    kit::button(window.body, "Yes", "Button.Yes", place::bottom({60, 44}, {130, 48}))
        .onClick(picker, &StartSelectTeam::AlertaPaisOnlineAccepted);
    picker.PopUpAlertaPaisOnline = window.root;
}

void addTeamChange(MundialOnlineHome& online) {
    const kit::Window window =
        kit::window(online.object(), "PopUpCambiarEquipoOnline", "Online.ChangeTeam", {286, 290});
    // Index 0 makes the rays the first child, beneath whatever kit::window has already put in the
    // body. Without it they would lie over those parts.
    kit::rays(window.body, place::top({0, -88}, {160, 160}), kWhite.withAlpha(0.45F)).object().setSiblingIndex(0);
    kit::icon(window.body, "Globe", "globe", place::top({0, -88}, {92, 92}));
    kit::icon(window.body, "Swap", "swap", place::top({40, -116}, {44, 44}));
    kit::sentence(window.body, "Words", "Online.ChangeTeamText", place::band(0, 110, 62, 20), 14);
    // The price shown comes from the constant of MundialOnlineHome, so the figure on the button
    // follows any change made there. The click goes to the component, and this builder does not
    // close the window on it.
    kit::priceButton(window.body, "Pay", kit::Currency::Diamonds, MundialOnlineHome::kTeamChangeDiamonds,
                     place::bottom({0, 44}, {160, 50}))
        .onClick(online, &MundialOnlineHome::OnChangeTeamAccepted);
    window.addCloseButton();
    online.PopUpCambiarEquipoOnline = window.root;
}

void addCoinsVideo(MundialOnlineHome& online, VideoAds& videoAds) {
    const kit::Window window =
        kit::window(online.object(), "PopUpVideoForCoins", "Online.NeedCoins", {290, 268}, kit::kGreen);
    kit::rays(window.body, place::top({0, -88}, {160, 160})).object().setSiblingIndex(0);
    kit::playWhenShown(addHeap(window.body, {kit::Currency::Coins, 0, 6}, place::top({0, -86}, {92, 92})),
                       kit::pulse());
    // Takes the amount from VideoAds, so the promise on the label changes together with that
    // constant.
    kit::title(window.body, "Amount", literal("+" + std::to_string(VideoAds::kFixedCoins)),
               place::top({70, -116}, {96, 40}), 32)
        .colored(kit::kGold);
    kit::sentence(window.body, "Words", "Online.NeedCoinsText", place::band(0, 98, 44, 18), 14);
    // The video button also closes the window, so the player comes back from the video to the
    // screen behind it.
    window.closeOn(addVideoButton(window.body, videoAds, VideoAds::kCoins, place::bottom({0, 42}, {170, 50})));
    window.addCloseButton();
    online.PopUpVideoForCoins = window.root;
}

// copasParent is dereferenced while the Ok button is wired, so it must be set before this runs. Ok
// closes the window and switches copasParent back on, as cancelling a search does.
void addConnectionError(MundialOnlineHome& online) {
    const kit::Window window =
        kit::window(online.object(), "PopUpErrorConexion", "Online.NoConnection", {280, 250}, kit::kRed);
    kit::picture(window.body, "Signal", "Online/no-signal", place::top({0, -78}, {92, 84}));
    kit::sentence(window.body, "Words", "Online.NoConnectionText", place::band(0, 100, 54, 20), 14);
    window.closeOn(kit::button(window.body, "Ok", "Button.Ok", place::bottom({0, 42}, {140, 48}))
                       .onClick(*online.copasParent, &Object::setActive, true));
    online.popUpErrorConexion = window.root;
}

// Gives the FlagsChanger both seats of the search window: the player's, with one flag, and the
// rival's, with two flags for the changer to alternate. It needs panelSelectTeam and searchStatus
// to be set already, since it copies both the picker's references and the status label from them.
void addFlagsChanger(Object& body, MundialOnlineHome& online) {
    constexpr float kFlagWidth = 104;
    // This is the height of the slot and also the distance between the rival's two flags, so a
    // move of one pitch brings the second flag exactly to where the first one was.
    constexpr float kFlagPitch = 92;
    auto& changer = body.add<FlagsChanger>();
    changer.MyFlagReference = online.panelSelectTeam->onlineViewFlag;
    changer.MyNickReference = online.panelSelectTeam->OnlineNickSingleText;
    changer.TextConnected = online.searchStatus;
    online.MyFlagsChanger = changer;

    // Returns the reel for the flags and the label for the nick as references, so the bindings
    // below refer to the objects in the scene and not to copies.
    const auto addSeat = [&body](const char* name, float y, Gradient tone) -> std::pair<Object&, Text&> {
        Object& seat = kit::shape(body, name, place::top({0, y}, {252, 132}), tone, 14).object();
        kit::gloss(seat, 11);
        Object& slot = kit::well(seat, "Slot", place::top({0, -54}, {kFlagWidth + 14, kFlagPitch}), 12).object();
        Object& reel = addRect(slot, "Reel", place::fill(1));
        // Clips the flags to the slot, which keeps the part of a flag that lies outside it out of
        // sight.
        reel.add<RectMask>();
        return {reel, addNick(seat, place::band(0, 17, 24, 10), 17)};
    };
    const auto [mine, myNick] = addSeat("Player", -102, kit::kBlue);
    changer.MyFlagImage = cupLook::flag(mine, "Flag", {0.5F, 0.5F}, {}, kFlagWidth);
    changer.MyNickText = myNick;
    const auto [reel, nick] = addSeat("Rival", -260, kit::kRed);
    changer.Flag1 = cupLook::flag(reel, "Flag1", {0.5F, 0.5F}, {}, kFlagWidth);
    // Rests one pitch, 92 units, away from Flag1 along the vertical axis, waiting outside the
    // middle of the slot.
    changer.Flag2 = cupLook::flag(reel, "Flag2", {0.5F, 0.5F}, {0, kFlagPitch}, kFlagWidth);
    changer.NickText = nick;

    // The seats are placed at -102 and -260, and -181 is halfway between them. At 132 high they
    // leave a gap of 26, less than the 44 of this label, so it is added after both in order to lie
    // over their edges.
    Object& versus =
        kit::title(body, "Versus", literal("VS"), place::top({0, -181}, {80, 44}), 36).colored(kit::kGold).object();
    kit::playWhenShown(versus, kit::pulse());
}

void addSearch(MundialOnlineHome& online, const Economy& economy) {
    const kit::Window window = kit::window(online.object(), "PopUpBusqueda", "Busqueda.Title", {284, 424});
    online.popUpBusquedaContrincante = window.root;
    // Must come before addFlagsChanger, which hands this label on to the changer as TextConnected.
    online.searchStatus = kit::title(window.body, "Status", literal(), place::band(0, 79, 26, 14), 17);
    addFlagsChanger(window.body, online);

    // Once the way out has gone, the stake shows in its place.
    Object& stake = addRect(window.body, "Stake", place::bottom({0, 38}, {46, 44}));
    addHeap(stake, {kit::Currency::Coins, 0, 6}, place::fill());
    // Shares its place with the stake and is added after it, so its 150 by 48 covers the 46 by 44
    // heap until the button is hidden.
    Button& cancel = kit::button(window.body, "Cancel", "Button.Cancel", place::bottom({0, 38}, {150, 48}), kit::kRed);
    // A press ends the search in the component, hides this window and brings copasParent back.
    // Dropping the last step would leave the player without it once the window had gone.
    cancel.onClick(online, &MundialOnlineHome::CancelarBusqueda)
        .onClick(window.root, &Object::setActive, false)
        .onClick(*online.copasParent, &Object::setActive, true);
    online.cancelButton = cancel.object();
    // Hangs on the online panel and not in the search window, with the coin counter and the stake
    // as its two ends.
    online.animApostar = addBurst(online.object(), kit::Currency::Coins, economy.bar.coinTarget, stake);
}

// Both windows are built with no words in them; the component keeps the two sentences and fills
// them in when it has something to tell.
void addGiftWindows(MundialOnlineHome& online, StartSelectTeam& picker) {
    const kit::Window gift =
        kit::window(online.object(), "PopUpRegalito", "PointsRewards.Title", {286, 300}, kit::kGold);
    kit::rays(gift.body, place::top({0, -84}, {170, 170})).object().setSiblingIndex(0);
    kit::playWhenShown(kit::icon(gift.body, "Gift", "gift", place::top({0, -84}, {96, 96})).object(), kit::pulse());
    online.PopUpRegalitoText = kit::sentence(gift.body, "Words", literal(), place::band(0, 100, 80, 18), 15);
    gift.closeOn(kit::button(gift.body, "Collect", "Button.Ok", place::bottom({0, 42}, {150, 48})));
    online.PopUpRegalito = gift.root;

    const kit::Window info = kit::window(online.object(), "PopUpRegalitosInfo", "PointsRewards.InfoTitle", {296, 400});
    kit::icon(info.body, "Star", "star", place::top({0, -68}, {56, 56}));
    online.PopUpRegalitosInfoText = kit::sentence(info.body, "Words", literal(), place::band(0, 184, 196, 14), 13);
    info.closeOn(kit::button(info.body, "Ok", "Button.Ok", place::bottom({0, 40}, {140, 46})));
    online.PopUpRegalitosInfo = info.root;

    // The gift button itself belongs to the picker, so RegalitoOnline must exist and carry a
    // Button before this is called.
    picker.RegalitoOnline->require<Button>().onClick(online, &MundialOnlineHome::OnRegalitoPressed);
}

} // namespace

OnlinePanel addOnlinePanel(Object& canvas, StartSelectTeam& picker, const Economy& economy, LevelLoader& loader) {
    Object& panel = addRect(canvas, "PanelMundialOnline");
    // Switched off before anything is added, so the online mode stays out of sight until something
    // activates the panel.
    panel.setActive(false);
    auto& online = panel.add<MundialOnlineHome>();
    online.panelSelectTeam = picker;
    online.loader = loader;
    // Found by its path, so renaming or moving Back within the picker's column breaks this lookup.
    online.ButtonAtrasDesdeMundialOnline = Ref { picker.object().find("Column/Back") } -> require<Button>();
    online.TiendaDiamantesButton = economy.bar.diamondsButton;
    // Picker and component now point at each other. Both links are made before the builders run,
    // because addFlagsChanger goes through panelSelectTeam to reach the picker.
    picker.onlineControl = online;

    addTeamChange(online);
    // Kept ahead of the search and gift windows, which depend on parts of the picker's online
    // view. Its leaderboard button is also needed by addLeaderboards and by the result.
    const TeamView view = addTeamView(picker, online);
    addTeamWarning(picker);
    addCoinsVideo(online, economy.videoAds);
    addSearch(online, economy);
    addConnectionError(online);
    addGiftWindows(online, picker);
    addSeasonWindows(online);
    addLeaderboards(online, view.leaderboard);
    // Last season's places are looked up as soon as the home screen is up.
    addRect(canvas, "RewardsChecker").add<PlayfabRewardsChecker>();
    // The Season layer is added to the panel after the windows above, so what is later put in it
    // lies over them.
    return {online, view.leaderboard, addRect(panel, "Season"), view.modelHead};
}

} // namespace tc
