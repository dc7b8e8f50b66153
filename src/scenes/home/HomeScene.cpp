// The scene "Home". From the back to the front: the career's map with its bars, the career's windows, the panels of
// the other modes, and the hub. The shop and the top bar, on a canvas of their own, lie over them all.
#include "scenes/home/HomeScene.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/career/LevelSystem.h"
#include "game/career/map/LevelDetails.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/economy/Ruleta.h"
#include "game/home/economy/ShopScript.h"
#include "game/home/menus/BotWindowScript.h"
#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/offline/TournamentController.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "scenes/career/CareerLists.h"
#include "scenes/career/CareerMap.h"
#include "scenes/home/BottomPanel.h"
#include "scenes/home/DailyWheel.h"
#include "scenes/home/Economy.h"
#include "scenes/home/Freebies.h"
#include "scenes/home/Hub.h"
#include "scenes/home/Prompts.h"
#include "scenes/home/SettingsWindow.h"
#include "scenes/home/StarChest.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Music.h"
#include "scenes/online/OnlinePanel.h"
#include "scenes/startup/LoadingScreen.h"
#include "scenes/startup/LoginScreen.h"
#include "scenes/startup/PlayerObject.h"
#include "scenes/wardrobe/Wardrobe.h"
#include "scenes/worldcup/WorldCupPanel.h"

namespace tc {

namespace {

/// What every part of the scene builds on.
struct Home {
    // These are references to objects that outlive the build, while `Home` itself is a local of
    // `buildHome`. A callback must therefore capture the component it needs, never `home`.
    Object& canvas;
    LevelLoader& loader;
    Economy economy;
    HomeStartActionController& starter;
};

// Builds the career's part from back to front and fills in the starter's references on the way. It
// must run before `addModeHub`, which reads `starter.chestScript`.
BottomPanel addCareer(const Home& home) {
    HomeStartActionController& starter = home.starter;
    LevelSystem& levels = addCareerMap(home.canvas);
    Object& map = shrinkForBanner(levels.object());
    starter.levelSystem = levels;
    starter.freeLifeVideo = addFreebies(map, home.economy.videoAds);

    const BottomPanel bottom = addBottomPanel(home.canvas);
    // The capture binds to the window component itself and not to the local `bottom`, which is
    // gone once this function returns.
    addStageList(bottom.stages, guarded(bottom.window, [&window = bottom.window] { window.closeWindow(); }));
    addMissionList(bottom.missions, home.economy.bar.coinTarget);
    bottom.bar.onClosed.subscribe(starter, &HomeStartActionController::CloseBotWindow);
    starter.botButton = bottom.missionsTab;
    starter.tutDesactivate = bottom.root;

    starter.chestScript = addStarChest(map, home.canvas);
    starter.chestScript->startActions = starter;
    // Added after the map, the bottom panel and the chest, so it covers them, but before the
    // career's windows, which stay above it. It starts switched off, or it would swallow every
    // touch from the beginning.
    starter.tutBlocker = catchTouches(addRect(home.canvas, "TutorialBlocker")).object();
    starter.tutBlocker->setActive(false);

    addCareerWindows(home.canvas, levels);
    Object& heartsOffer = home.economy.heartsOffer;
    // The level window only reports that hearts are short; the offer lives with the economy, so
    // the two are joined here.
    levels.references.window->onShortOfHearts.subscribe(heartsOffer, [&heartsOffer] { heartsOffer.setActive(true); });
    addGifts(home.canvas, levels, starter, home.economy.bar.diamondTarget);
    addRatingWindow(home.canvas, starter);
    return bottom;
}

/// Fades its object out whenever its clip is stopped, which leaves everything else as the clip last set it.
class ShownWhilePlaying final : public Component {
public:
    Ref<Animation> animation;

private:
    // Handles the stopped state alone. Raising alpha again is up to the clip, which needs a track
    // of its own for it, and the object needs a `CanvasGroup`.
    void lateUpdate() override {
        if (!animation->isPlaying()) object().require<CanvasGroup>().alpha = 0;
    }
};

// Adds the hub over the panels of the modes and gives `MainMenuSelect` what it switches between.
// Its events are connected afterwards, by `connectWorldCup` and `connectOnline`.
Hub addModeHub(const Home& home, const BottomPanel& bottom) {
    const Hub hub = addHub(home.canvas);
    MainMenuSelect& select = hub.select;
    // It clears the mark of a finished level before the map starts, so that the start-up sequence begins only once.
    select.setOrder(-1);
    select.loader = home.loader;
    // The chest's image comes from `addCareer`, and `connectWorldCup` later passes the same one on
    // to the tournament.
    select.ChestUnlock = home.starter.chestScript->object().require<Image>();
    select.SongMainMenu = assets::sound("Sound/BG_Football_Menu");
    select.SongMundial = assets::sound("Sound/BG_Football_Fast");
    select.MainAudioSource = kit::music(world().create("Music"), "Sound/BG_Football_Menu");
    bottom.menuTab.onClick(select, &MainMenuSelect::Show);

    home.economy.shop.mainMenu = select.object();
    Object& dailyShot = addDailyShotPopUp(home.canvas, home.loader).object();
    Button& wheel = hub.addShortcut("DailyShot", "target", "Daily.Title", kit::kGold);
    wheel.onClick(dailyShot, &Object::setActive, true);
    // While today's shot is there to take, the button sways and wears a mark, which shows only as it plays.
    Object& mark = *kit::badge(wheel.object(), "!").object().parent();
    mark.add<CanvasGroup>().alpha = 0;
    // The extra track has a single key, so alpha is held at 1 for as long as the pulse plays,
    // against the 0 set above and by `ShownWhilePlaying`.
    Animation& pulse = kit::playWhenShown(mark, kit::pulse().track({{0, 1}}, setAlpha));
    mark.add<ShownWhilePlaying>().animation = pulse;
    // Both animations go in together, since the sway and the mark tell the same thing and should
    // start and stop as one.
    select.Ruletines = {kit::playWhenShown(wheel.object(), kit::wiggle()), pulse};
    hub.addShortcut("Shop", "cart", "Shop.Title", kit::kGrey).onClick(home.economy.carousel, &ScrollMagnet::showOffers);
    return hub;
}

void connectWorldCup(MainMenuSelect& hub, TournamentController& cup) {
    cup.chestBloqueador = hub.ChestUnlock;
    hub.onShowMundial.subscribe(cup, &TournamentController::Show);
    // One event hides both modes. The team picker is switched off here for the online mode too,
    // which was given the same picker and hides only its own panel.
    hub.onHideMundial.subscribe(cup, [&cup] {
        cup.object().setActive(false);
        cup.panelSelectTeam->object().setActive(false);
    });
    cup.leaving.subscribe(hub, &MainMenuSelect::AtrasDesdeMundial);
}

void connectOnline(MainMenuSelect& hub, MundialOnlineHome& online) {
    online.SetInstance();
    hub.onShowOnline.subscribe(online, &MundialOnlineHome::Show);
    hub.onHideMundial.subscribe(online, [&online] { online.object().setActive(false); });
    online.leaving.subscribe(hub, &MainMenuSelect::AtrasDesdeMundial);
}

/// Puts the player's head cosmetic on a figure whenever it shows, before the wardrobe's own figure has woken.
class DressedWhenShown final : public Component {
public:
    Ref<RewardsDresser> dresser;

private:
    // Old cosmetics are removed before the current ones are put on, so showing the figure again
    // does not pile them up.
    void onEnable() override {
        // Adding the component to an active object may enable it at once, before the caller has
        // set `dresser`.
        if (!dresser) return;
        dresser->RemoveRewards(false);
        dresser->InstanciateMyRewards();
    }
};

// Makes three ways into one wardrobe. The bottom tab and the hub's shortcut open it with
// `SetIsOnline(false)`, the button on the online player's card with `true`.
void addWardrobeButtons(const Home& home, const BottomPanel& bottom, const Hub& hub, StartSelectTeam& picker,
                        Object& onlineHead) {
    CustomizationManager& wardrobe = addWardrobe(
        home.canvas, home.economy, {{picker.CamisetaOnline, picker.PantalonesOnline, picker.CalcetinesOnline}});
    // The online panel's footballer wears what the wardrobe's does, from the moment he shows.
    auto& dresser = wardrobe.object().require<RewardsDresser>();
    dresser.PlayersHeadEnd.emplace_back(onlineHead);
    onlineHead.add<DressedWhenShown>().dresser = dresser;
    Button& tab = bottom.addTab("Wardrobe", "shirt", "Title.Wardrobe");
    // The tab sits in the bottom window, so that window is closed as the wardrobe opens.
    tab.onClick(wardrobe, &CustomizationManager::SetIsOnline, false)
        .onClick(bottom.window, &BotWindowScript::closeWindow);
    addCoinBadge(tab);
    hub.addShortcut("Wardrobe", "shirt", "Title.Wardrobe", kit::kBlue)
        .onClick(wardrobe, &CustomizationManager::SetIsOnline, false);
    // The path repeats the names that the team picker gives its objects. If one of them is
    // renamed, `find` answers null and the button is left out without a word.
    if (Object* card = picker.object().find("Column/OnlineView/Player/Card")) {
        kit::iconButton(*card, "Wardrobe", "shirt", place::bottomLeft({78, 31}, {44, 44}))
            .onClick(wardrobe, &CustomizationManager::SetIsOnline, true);
    }
}

void addFrontWindows(const Home& home, const BottomPanel& bottom) {
    addHomeFireballOffer(home.canvas, home.starter.chestScript->object());
    addCrossPromotion(home.canvas);
    // The settings and the exit window go on the economy's front layer, because on `canvas` the
    // top bar would lie over them and still take touches.
    Object& settings = addSettingsWindow(home.economy.front);
    home.economy.bar.settingsButton.onClick(settings, &Object::setActive, true)
        .onClick(bottom.window, &BotWindowScript::closeWindow);
    addExitWindow(home.economy.front);
}

} // namespace

// The order follows two rules: what is added later lies in front, and each step uses what earlier
// ones answer. The online panel needs the cup's team picker, the hub needs the chest from the
// career, and the connections need both of their ends. The wardrobe comes after the picker and the
// online figure's head.
void buildHome(World& world) {
    addDataSaver(world);
    LevelLoader& loader = addLoadingScreen(world);
    Object& canvas = kit::canvas(world);
    const Home home{canvas, loader, addEconomy(world), canvas.add<HomeStartActionController>()};
    home.starter.NewTutorial = true;
    home.starter.loader = loader;

    const BottomPanel bottom = addCareer(home);
    TournamentController& cup = addWorldCup(canvas, home.economy, loader);
    const OnlinePanel online = addOnlinePanel(canvas, *cup.panelSelectTeam, home.economy, loader);
    const Hub hub = addModeHub(home, bottom);
    connectWorldCup(hub.select, cup);
    connectOnline(hub.select, online.home);
    addWardrobeButtons(home, bottom, hub, *cup.panelSelectTeam, online.modelHead);
    addFrontWindows(home, bottom);
    addLoginScreen(world);
}

} // namespace tc
