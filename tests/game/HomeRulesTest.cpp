/*
 * Checks the rules behind the home screen. The plain tests hand numbers to free functions and need
 * no world; those built on HomeParts get a player, a canvas and a top bar, then step the world
 * with runFrames or runSeconds and read the result. Reward icons go through launch, which ties
 * them to the bar's coin target, so a payment can be followed from the icon to the player's
 * balance, the bar's text and the save. Layouts go through build, which keeps the canvas hidden
 * until they are wired.
 */
#include "engine/core/Random.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/ChestTable.h"
#include "game/home/economy/CoinToTarget.h"
#include "game/home/economy/Flyers.h"
#include "game/home/economy/RewardPerTime.h"
#include "game/home/economy/RouletteScript.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/ClipHelpers.h"
#include "game/home/menus/Progress.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/Analytics.h"
#include "scenes/home/Banner.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/home/TopBar.h"
#include "scenes/kit/Kit.h"
#include "support/PlayerTest.h"
#include "support/PreparedSave.h"

namespace tc {
namespace {

TEST(HomeRules, WriteTimesAndShares) {
    EXPECT_EQ(minutesAndSeconds(900), "15:00");
    EXPECT_EQ(minutesAndSeconds(65), "1:05");
    // Fractions of a second are dropped, not rounded: 14399.7 would otherwise read 04:00:00. Hours
    // run on past a day, so 93600 / 3600 gives 26.
    EXPECT_EQ(hoursMinutesAndSeconds(14399.7), "03:59:59");
    EXPECT_EQ(hoursMinutesAndSeconds(93600), "26:00:00");
    // 12.5 goes down to 12 and 37.5 up to 38, so a half goes to the even neighbour. A whole of
    // zero gives 0% instead of a division.
    EXPECT_EQ(percentage(1, 8), "12%");
    EXPECT_EQ(percentage(3, 8), "38%");
    EXPECT_EQ(percentage(3, 0), "0%");
}

TEST(HomeRules, FollowThePlayersProgress) {
    EXPECT_EQ(videoDiamonds(0, 5), 10);
    EXPECT_EQ(videoDiamonds(0, 6), 12);
    // Fits two diamonds a step, with 1 in the first argument worth 108 steps: 108 * 2 = 216.
    EXPECT_EQ(videoDiamonds(1, 0), 216);

    // With 1200 coins the answer turns between 11 and 12. 9000 coins are no hoard at 5 or at 108,
    // so the balance alone does not decide.
    EXPECT_TRUE(hoardsCoins(1200, 11));
    EXPECT_FALSE(hoardsCoins(1200, 12));
    EXPECT_FALSE(hoardsCoins(9000, 5));
    EXPECT_FALSE(hoardsCoins(9000, 108));

    // The two repairs go opposite ways: goals above the shots are cut, 12 to 10, while top corner
    // goals above the shots raise the shots, 10 to 11.
    PlayerState player{.totalShoots = 10, .totalGoals = 12, .topCornerGoals = 3};
    reconcileShotCounts(player);
    EXPECT_EQ(player.totalGoals, 10);
    player.topCornerGoals = 11;
    reconcileShotCounts(player);
    EXPECT_EQ(player.totalShoots, 11);
}

// Angles wrap, so 719 is read as 359 and -90 as 270, and the edges at 45, 225 and 315 belong to
// the prize sectors. The loads fit prize / 20 rounded, a half to the even side, and at least 1: 50
// / 20 = 2.5 gives 2.
TEST(PrizeWheel, StopsOnTheSectorUnderThePointerAndPaysInAboutTwentyDiamonds) {
    using Wheel = RouletteScript;
    const std::vector<std::pair<float, Wheel::Sector>> stops{
        {0, Wheel::kSmall},   {45, Wheel::kSmall},  {45.5F, Wheel::kLoseRight},
        {135, Wheel::kBig},   {225, Wheel::kBig},   {225.5F, Wheel::kLoseLeft},
        {315, Wheel::kSmall}, {719, Wheel::kSmall}, {-90, Wheel::kLoseLeft}};
    for (const auto& [angle, sector] : stops) EXPECT_EQ(Wheel::sectorAt(angle), sector) << angle;

    // The worth of each diamond: a prize of 31 flies as 16 of 2, and 32 are credited.
    for (const auto& [prize, load] : std::vector<std::pair<int, int>>{{10, 1}, {20, 1}, {31, 2}, {50, 2}, {40, 2}})
        EXPECT_EQ(Wheel::diamondLoad(prize), load) << prize;
}

TEST(StarChests, FillInOrderAndNeverLowerAnItem) {
    const std::vector<ChestItem> chests{{0, 1, 5}, {0, 2, 8}};
    // The third number is the chest's price. What is left after paying for full chests counts
    // towards the next, so 4 opens none and 5 opens one with 0 over. Beyond the last chest the
    // count stays at 2.
    EXPECT_EQ(chestProgress(chests, 4), (ChestProgress{0, 4}));
    EXPECT_EQ(chestProgress(chests, 5), (ChestProgress{1, 0}));
    EXPECT_EQ(chestProgress(chests, 99).opened, 2);

    PlayerState::Lists gear{{PlayerState::kOwned, PlayerState::kEquipped, PlayerState::kLocked}};
    // The first two numbers pick the list and the item. An equipped item keeps its state, a locked
    // one becomes unlocked, and a chest that points outside the lists, such as {3, 9}, changes
    // nothing.
    for (const ChestItem& chest : {chests[0], chests[1], ChestItem{3, 9, 5}}) unlockItem(gear, chest);
    EXPECT_EQ(gear, (PlayerState::Lists{{PlayerState::kOwned, PlayerState::kEquipped, PlayerState::kUnlocked}}));
}

class HomeParts : public PlayerTest {
protected:
    // The sums below rest on a new player's balances: 0 coins, 50 diamonds and 10 hearts.
    DataSaver& player = startPlayer();
    Object& canvas = kit::canvas(world());
    // Must stay below canvas: members are initialised in this order, and build already uses it.
    TopBar bar = build([this] { return addTopBar(canvas); });

    /// Wires things up while the canvas is hidden, as a scene's builder would.
    template <class Builder> auto build(Builder builder) -> decltype(builder()) {
        canvas.setActive(false);
        // With decltype(auto) a builder that returns a reference hands on the very object in the
        // world, not a copy.
        decltype(auto) built = builder();
        canvas.setActive(true);
        return built;
    }

    template <class Flyer> Flyer& launch(const Template& icon, float worth) {
        // The template must carry the Flyer asked for. Target and points are set before the next
        // frame, so the icon never moves without them.
        auto& flyer = world().instantiate("Icon", icon, &canvas).require<Flyer>();
        flyer.Target = bar.coinTarget;
        flyer.PointsToGive = worth;
        return flyer;
    }

    template <class Flyer> static void plainIcon(Object& object) {
        object.add<Image>(nullptr);
        object.add<Flyer>();
    }
};

TEST_F(HomeParts, FlyingIconsPayOnArrivalAndOnlyThen) {
    // The halves have to survive until they are summed: 2.5 + 3.5 + 100 = 106, where dropping each
    // fraction would give 105.
    launch<CoinToTarget>(rewardIcon(kit::Currency::Coins), 2.5F);
    launch<CoinMoveMenu>(plainIcon<CoinMoveMenu>, 3.5F);
    launch<CoinMove>(plainIcon<CoinMove>, 100);
    launch<DiamondMove>(flyingDiamond(), 7);
    auto& show = launch<CoinToTarget>(rewardIcon(kit::Currency::Hearts), 5);
    // Without addMainValue the hearts stay at 10, yet the callback still runs, once.
    show.addMainValue = false;
    int arrivals = 0;
    show.addValue = [&arrivals] { ++arrivals; };

    runSeconds(0.2F);
    EXPECT_EQ(player.coins, 0);
    runSeconds(4);
    EXPECT_EQ(player.coins, 106);
    EXPECT_EQ(player.diamonds, 57);
    EXPECT_EQ(player.hearts, 10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bar.control.CoinsText->text, "106");
    EXPECT_TRUE(world().findAll<FlyingReward>().empty());
}

TEST_F(HomeParts, IconsThatAreCutShortPayOnceAndSave) {
    launch<CoinToTarget>(rewardIcon(kit::Currency::Coins), 20);
    launch<DiamondMove>(flyingDiamond(), 7);
    runSeconds(0.6F);
    // Hiding the canvas cuts the flights short. The three seconds after it is shown again leave
    // time for a second payment, which would push the coins beyond 20.
    canvas.setActive(false);
    canvas.setActive(true);
    runSeconds(3);
    launch<CoinToTarget>(rewardIcon(kit::Currency::Coins), 300);
    // No frame passes between launch and destruction, so the 300 coins can only be paid by the
    // teardown itself. Reading the save rather than the player proves they were also written.
    world().destroyNow(canvas);

    EXPECT_EQ(readSave(data).coins, 320);
    EXPECT_EQ(readSave(data).diamonds, 57);
}

TEST_F(HomeParts, TheTopBarEndsOnTheNewestBalance) {
    runFrames();
    player.coins = 1000;
    TopBarControl::UpdateTopBar(true);
    runSeconds(0.5F);
    EXPECT_NEAR(std::stoi(bar.control.CoinsText->text), 500, 40);
    // The balance changes halfway through a count that takes about a second. The older count must
    // not write over the new figure, which is shown without its fraction.
    player.coins = 1234.9F;
    TopBarControl::UpdateTopBar(false);
    runSeconds(1);
    EXPECT_EQ(bar.control.CoinsText->text, "1234");
}

TEST_F(HomeParts, LayoutsMakeRoomForTheBannerOnlyWhileItShows) {
    const auto blank = [](AdCard&) {};
    const HouseAds ads{ServiceMode::Works, {blank, blank, blank}};
    auto& manager =
        world().instantiate("Ads", [](Object& object) { object.add<MacroAdsManager>(); }).require<MacroAdsManager>();
    const auto& button = rectOf(build([this]() -> Object& {
        return makeRoomForBanner(addRect(canvas, "Button", place::bottom({0, 20}, {40, 40})));
    }));
    const auto& panel = rectOf(build([this]() -> Object& {
        return shrinkForBanner(addRect(canvas, "Panel", place::centre({}, {300, 400})));
    }));

    // Hidden again before the banner has loaded: loading must still finish, but must not bring the
    // banner up or move the button.
    manager.ShowBanner();
    manager.HideBanner();
    runFrames(3);
    EXPECT_TRUE(manager.IsBannerLoaded);
    EXPECT_FLOAT_EQ(button.anchoredPosition().y, 20);

    manager.ShowBanner();
    // A second call must not lift things twice. The button rises by 50, from 20 to 70, and the
    // panel's lower edge by the same, from -200 to -150, while its top stays at 200.
    manager.ShowBanner();
    EXPECT_FLOAT_EQ(button.anchoredPosition().y, 70);
    EXPECT_FLOAT_EQ(panel.offsetMin().y, -150);
    EXPECT_FLOAT_EQ(panel.offsetMax().y, 200);
    EXPECT_EQ(manager.GetBannerDimensions().min, (Vec2{270, 0}));
    EXPECT_NEAR(manager.GetBannerDimensions().size().y, 80, 0.5);

    manager.HideBanner();
    EXPECT_FLOAT_EQ(button.anchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(panel.size().y, 400);
}

TEST_F(HomeParts, TheHouseNetworkPacesItsInterstitialsAsANetworkWould) {
    const auto blank = [](AdCard&) {};
    const HouseAds ads{ServiceMode::Works, {blank, blank, blank}, {.gapSeconds = 120, .firstLaunchQuietSeconds = 180}};
    auto& manager =
        world().instantiate("Ads", [](Object& object) { object.add<MacroAdsManager>(); }).require<MacroAdsManager>();
    runFrames(2);
    // Answers whether an ad covered the screen; the game goes on at once when none may.
    const auto changeScene = [&] {
        bool called = false;
        manager.ShowInterstitialWithCallback([&called] { called = true; });
        runFrames(3);
        Object* card = world().find("Ad");
        if (card) card->require<AdCard>().close();
        runFrames(3);
        EXPECT_TRUE(called);
        // After close the pointer is only compared with null, never followed, because the card may
        // be gone.
        return card != nullptr;
    };

    EXPECT_FALSE(changeScene()) << "not in the first minutes on a new device";
    // About 170 seconds in, the 180 quiet ones are not over; 11 more pass them. The gap works
    // likewise: 100 is under 120, and 121 is enough.
    runSeconds(170);
    EXPECT_FALSE(changeScene());
    runSeconds(11);
    EXPECT_TRUE(changeScene());
    runSeconds(100);
    EXPECT_FALSE(changeScene()) << "two minutes from one to the next";
    runSeconds(21);
    EXPECT_TRUE(changeScene());
}

TEST_F(HomeParts, AChainPlaysItsClipLaterAndHidesItselfAfterwards) {
    Object& star = canvas.addChild("Star");
    auto& chain = canvas.addChild("Chain").add<AnimationChain>();
    chain.nextAnim = kit::addClip(star, kit::popOut());
    chain.timeToWait = 1;
    chain.Chain("");
    runSeconds(0.9F);
    EXPECT_EQ(star.localScale().x, 1);
    runSeconds(0.5F);
    EXPECT_EQ(star.localScale().x, 0);

    chain.PlayAnimAndDisable("PopOut");
    EXPECT_TRUE(chain.object().activeSelf());
    runSeconds(0.3F);
    EXPECT_FALSE(chain.object().activeSelf());
}

TEST_F(HomeParts, AChanceWindowKeepsItsFirstDrawForItsLife) {
    int opened = 0;
    for (int window = 0; window < 200; ++window) {
        Object& tip = canvas.addChild("Tip");
        tip.setActive(false);
        auto& closer = tip.add<AnimationCloser>();
        closer.CheckOpen();
        const bool first = tip.activeSelf();
        opened += first ? 1 : 0;
        for (int again = 0; again < 5; ++again) {
            tip.setActive(false);
            // Moves the shared generator on, so a closer that drew again would meet other numbers
            // and sooner or later change its answer.
            rng().next();
            closer.CheckOpen();
            ASSERT_EQ(tip.activeSelf(), first) << window;
        }
    }
    // 80 of 200 is a chance of 40%. The spread of such a count is about 7, so 25 leaves ample room
    // for luck.
    EXPECT_NEAR(opened, 80, 25);
}

TEST_F(HomeParts, TheAnalyticsFileStaysBounded) {
    const Analytics service{data.path()};
    // Roughly 700 kB in all. The byte FF is not valid UTF-8 and must not stop an event from being
    // written.
    for (int i = 0; i < 700; ++i) analytics().logEvent("Event", {{"Padding", std::string(1000, 'x') + "\xFF"}});
    const std::string file{Analytics::kFileName};
    EXPECT_LT(data.read(file).size() + data.read(file + ".old").size(), 2 * Analytics::kFileLimit + 3000);
    EXPECT_FALSE(data.read(file).empty());
}

} // namespace
} // namespace tc
