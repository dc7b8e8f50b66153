/*
 * Checks the wardrobe from its stored data to what the player wears: texture paths, the reading of
 * saved records, the buying and wearing of gear, and the cosmetics on the head. The gear tests act
 * on a CustomizationManager over a grid of bare slots and read the result from the equipment codes
 * and coins in DataSaver. The cosmetic tests press buttons that change the static current Pelo,
 * and look at what then hangs on the figure's head.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/backend/PlayfabLogger.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/home/wardrobe/WardrobeRecords.h"
#include "platform/device/Preferences.h"
#include "support/PlayerTest.h"
#include "support/PreparedSave.h"

namespace tc {
namespace {

constexpr int kItems = 15;
constexpr int kShirts = CustomizationManager::SHIRT;
constexpr int kBoots = CustomizationManager::BOOTS;

TEST(WardrobePaths, FindTheGearUnderItsStoredPaths) {
    using Gear = CustomizationManager::GearType;
    // Items count from 0 but their files from 1, so ball 12 is file 13. Balls are also split by
    // shape: 12 lies among the spherical ones and 2 among the hexagonal ones.
    EXPECT_EQ(ResourceLoader::GearTexturePath("WorldCup", Gear::BALLS, 12),
              "Resources_WorldCup/Customization/Pelotas/Esferoidal/13");
    EXPECT_EQ(ResourceLoader::GearTexturePath("WorldCup", Gear::BALLS, 2),
              "Resources_WorldCup/Customization/Pelotas/Hexagonal/3");
    EXPECT_EQ(ResourceLoader::GearTexturePath("WorldCup", Gear::SOCKS, 0), "Resources_WorldCup/Customization/Socks/1");
    // The classic game takes its socks from the shirts' folder. A category outside the table, such
    // as 9, adds no folder of its own.
    EXPECT_EQ(ResourceLoader::GearTexturePath("Classic", Gear::SOCKS, 0), "Resources_Classic/Customization/Shirts/1");
    EXPECT_EQ(ResourceLoader::GearTexturePath("WorldCup", 9, 0), "Resources_WorldCup/Customization/1");
    // An index below 0 gives no texture.
    EXPECT_EQ(ResourceLoader::GetGearTexture("WorldCup", Gear::SHIRT, -1), nullptr);
    EXPECT_EQ(CustomizationManager::ballFactor(14), 1.5F);
    EXPECT_EQ(CustomizationManager::ballFactor(10), 1);
    EXPECT_EQ(CustomizationManager::ballFactor(15), 1) << "a ball outside the table";
}

TEST(WardrobeRecords, ReadOnlyWhatTheGameOffers) {
    struct Case {
        const char* stored;
        std::vector<int> owned;
        int worn;
    };
    // Seven items are offered, so ids run from 0 to 6. In the fourth case 3 is kept once, -1, 7
    // and "x" are dropped, and 0 is added because the first item is owned in every case. The
    // selected 7 isn't owned and falls back to 0, as does the selected 4 in the fifth. Text that
    // can't be read as a record gives the same as an empty one.
    for (const Case& each :
         {Case{R"({"idsUnlocked":[0,2],"idSelected":2})", {0, 2}, 2}, Case{"", {0}, 0}, Case{"not json", {0}, 0},
          Case{R"({"idsUnlocked":[3,3,-1,7,"x"],"idSelected":7})", {0, 3}, 0}, Case{R"({"idSelected":4})", {0}, 0},
          Case{R"([1,2])", {0}, 0}}) {
        const Adquisitions read = readAdquisitions(each.stored, 7);
        EXPECT_EQ(read.idsUnlocked, each.owned) << each.stored;
        EXPECT_EQ(read.idSelected, each.worn) << each.stored;
    }
    // A sound record comes back from reading and writing unchanged.
    EXPECT_EQ(toJson(readAdquisitions(R"({"idsUnlocked":[0,2],"idSelected":2})", 7)),
              R"({"idsUnlocked":[0,2],"idSelected":2})");

    const std::vector<std::string_view> known{"crest", "capitan"};
    const Pelo worn =
        readPelo(R"({"PeloName":"capitan","Color":{"r":0.5,"g":0.8,"b":1,"a":1},"UseColor":true})", known);
    EXPECT_EQ(worn.PeloName, "capitan");
    EXPECT_EQ(worn.Color, (Color{0.5F, 0.8F, 1, 1}));
    EXPECT_TRUE(worn.UseColor);
    // A name counts only if it is exactly one of the known ones. A path, another case, a number in
    // place of text and a broken record all read as wearing nothing.
    for (const char* stranger :
         {R"({"PeloName":"../../save"})", R"({"PeloName":"Capitan"})", R"({"PeloName":3})", "{"}) {
        EXPECT_EQ(readPelo(stranger, known).PeloName, "") << stranger;
    }
    EXPECT_EQ(readPelo(toJson(worn), known).Color, worn.Color);
}

/// The wardrobe's rules on a grid of bare slots, for a player with some coins.
class WardrobeRules : public PlayerTest {
protected:
    // Prepares the codes that the tests rely on: 3 is worn, 2 owned, 0 for sale and -1 not
    // offered. In each of the five categories item 0 is worn; among the shirts, item 1 is also
    // owned and item 2 isn't offered. The save is written before the player starts, so that the
    // player starts with it.
    WardrobeRules() {
        SaveClass save = careerSave(0);
        save.coins = 500;
        save.equipments.assign(5, std::vector<int>(kItems, 0));
        for (auto& items : save.equipments) items[0] = 3;
        save.equipments[kShirts][1] = 2;
        save.equipments[kShirts][2] = -1;
        writeSave(data, save);
        startPlayer();

        Object& window = world().create("Vestuario");
        // The window stays off while it is built, and is switched on once the grid, the prices and
        // the window for missing coins are in place.
        window.setActive(false);
        wardrobe = window.add<CustomizationManager>();
        Object& grid = window.addChild("Items");
        for (int slot = 0; slot <= kItems; ++slot) {
            Object& place = grid.addChild("Slot");
            place.addChild("Icon").add<Image>(nullptr);
            place.addChild("Mark").add<Image>(nullptr);
        }
        wardrobe->content = grid;
        noCoins = window.addChild("NoCoins");
        noCoins->setActive(false);
        wardrobe->noCoinsWindow = noCoins;
        // Each item costs 500, exactly the coins the player has, so one purchase succeeds and the
        // next can't.
        for (auto& category : wardrobe->imagenes) {
            category.imagen.assign(kItems, nullptr);
            category.precio.assign(kItems, 500);
        }
        window.setActive(true);
        runFrames();
    }

    // Refers to the live lists in DataSaver, so a test sees the wardrobe's changes at once and can
    // also set codes itself.
    std::vector<int>& codes(int category) const { return DataSaver::instance->equipments[category]; }
    float coins() const { return DataSaver::instance->coins; }

    Ref<CustomizationManager> wardrobe;
    Ref<Object> noCoins;
};

TEST_F(WardrobeRules, SellOnlyWhatIsOfferedAndNotYetOwned) {
    struct Case {
        int item;
        int code;
        const char* what;
    };
    // None of the three may be sold, and none may open the window for missing coins, as the price
    // isn't even considered.
    for (const Case& offer : {Case{0, 3, "worn"}, Case{1, 2, "owned"}, Case{2, -1, "not offered"}}) {
        wardrobe->SelectItemsType(kShirts);
        wardrobe->SelectEquip(offer.item);
        wardrobe->PurchaseSelected();
        EXPECT_EQ(coins(), 500) << offer.what;
        EXPECT_FALSE(noCoins->activeSelf()) << offer.what;
    }
    EXPECT_EQ(codes(kShirts)[1], 3) << "selecting an owned item wears it";
    EXPECT_EQ(codes(kShirts)[2], -1);

    wardrobe->SelectEquip(3);
    wardrobe->PurchaseSelected();
    EXPECT_EQ(coins(), 0) << "the coins cover the price exactly";
    EXPECT_EQ(codes(kShirts)[3], 3);
    // Buying item 3 also wears it, so the shirt worn before has to give up its code 3: one item
    // per category is worn at a time.
    EXPECT_EQ(std::ranges::count(codes(kShirts), 3), 1);
    // The purchase is in the save file already, without the window being closed first.
    EXPECT_EQ(readSave(data).equipments[kShirts][3], 3);

    // No coins are left, so the purchase opens the window and the code stays 0.
    wardrobe->SelectEquip(4);
    wardrobe->PurchaseSelected();
    EXPECT_TRUE(noCoins->activeSelf());
    EXPECT_EQ(codes(kShirts)[4], 0);
}

TEST_F(WardrobeRules, IgnoreItemsAndCategoriesOutsideTheTables) {
    wardrobe->SelectItemsType(kBoots);
    // These lie just below the items, just past the last one, 14, and far outside.
    for (const int item : {-1, kItems, 99}) {
        wardrobe->SelectEquip(item);
        wardrobe->PurchaseSelected();
    }
    // An unknown category is ignored and the boots stay selected.
    wardrobe->SelectItemsType(7);
    wardrobe->SelectItemsType(-2);
    EXPECT_EQ(wardrobe->selectedItemType, kBoots);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(CustomizationManager::GetUsingIndex(kBoots), 0);

    codes(kBoots).assign(kItems, 2);
    EXPECT_EQ(CustomizationManager::GetUsingIndex(kBoots), 0) << "nothing worn reads as the first";
}

// Selecting an item that isn't owned shows it without wearing it: currentGear still gives shirt 0
// while 5 is tried on. Closing the window must leave 5 for sale and shirt 0 worn.
TEST_F(WardrobeRules, TakeOffAPreviewWhenClosed) {
    wardrobe->SelectItemsType(kShirts);
    wardrobe->SelectEquip(5);
    EXPECT_EQ(wardrobe->currentGear().at(kShirts), 0);
    wardrobe->object().setActive(false);
    EXPECT_EQ(codes(kShirts)[5], 0);
    EXPECT_EQ(CustomizationManager::GetUsingIndex(kShirts), 0);
}

/// A head on a figure, the cosmetics as plain boxes, and a row of cosmetic buttons.
class HeadCosmetics : public PlayerTest {
protected:
    // Sets up the figure, its dresser, and cards for no cosmetic, a hair style and a reward. The
    // current Pelo is static, so it is cleared first.
    HeadCosmetics() {
        RewardsDresser::CurrentPelo() = {};
        for (const std::string_view name : knownCosmetics()) {
            // Left without a template on purpose: the last test needs a cosmetic whose name is
            // known but which can't be built.
            if (name == "cactus") continue;
            world().storeTemplate("Rewards/" + std::string{name}, [](Object& object) {
                MeshBuilder box;
                object.add<MeshRenderer>(box.box(Vec3{0.1F}).finish(), makeMaterial());
            });
        }
        Object& figure = world().create("Figure");
        figure.addChild("Hair");
        anchor = figure.addChild("HeadEnd");
        dresser = figure.add<RewardsDresser>();
        dresser->PlayersHeadEnd.emplace_back(anchor);
        logger = world().create("Backend").add<PlayfabLogger>();

        Object& row = world().create("Cosmetics");
        swatches = world().create("Colors");
        notice = world().create("Notice");
        for (const char* name : {"", "mohawk", "capitan"}) {
            Object& card = row.addChild(*name ? name : "None");
            card.addChild("LockIcon").add<Image>(nullptr);
            auto& button = card.add<PelosVestuario>();
            button.PelosName = name;
            // Of the three, "capitan" alone has to be won before it can be worn.
            button.IAmAReward = std::string_view{name} == "capitan";
            button.ColorSelector = swatches;
            button.WarningUnlockOnline = notice;
        }
        auto& swatch = row.addChild("Swatch").add<ColoresVestuario>();
        swatch.myColor = {0.5F, 0.8F, 1, 1};
        runFrames();
        // The flag is static, so it is cleared once the first frames are over, and a test then
        // sees only the changes that it causes.
        PelosVestuario::needToSave = false;
    }

    PelosVestuario& button(const std::string& name) const {
        return world().find("Cosmetics/" + name)->require<PelosVestuario>();
    }
    /// The colour of what the head wears, if anything.
    std::optional<Color> worn() const {
        if (anchor->childCount() == 0) return std::nullopt;
        // The colour is read from the first child alone, so tests that care about several
        // cosmetics at once have to count the children.
        return anchor->child(0).require<MeshRenderer>().material().color;
    }

    Ref<Object> anchor;
    Ref<RewardsDresser> dresser;
    Ref<PlayfabLogger> logger;
    Ref<Object> swatches;
    Ref<Object> notice;
};

TEST_F(HeadCosmetics, TintHairOnlyAndWearRewardsOnlyOnceWon) {
    world().find("Swatch")->require<ColoresVestuario>().Select();
    button("mohawk").Select();
    ASSERT_TRUE(worn());
    // The hair is 0.3 darker than the swatch in each channel: 0.5, 0.8 and 1 become 0.2, 0.5 and
    // 0.7.
    EXPECT_NEAR(worn()->r, 0.2F, 1e-6F);
    EXPECT_NEAR(worn()->g, 0.5F, 1e-6F);
    EXPECT_NEAR(worn()->b, 0.7F, 1e-6F);
    EXPECT_FALSE(world().find("Figure/Hair")) << "a hair style takes the figure's own hair's place";
    EXPECT_TRUE(swatches->activeSelf());

    PelosVestuario::needToSave = false;
    button("mohawk").Select();
    EXPECT_FALSE(PelosVestuario::needToSave) << "the worn one again changes nothing";

    // The reward isn't among the player's yet, so the notice appears and the mohawk stays on.
    button("capitan").Select();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(RewardsDresser::CurrentPeloName(), "mohawk");

    // Once it is won, the same button dresses the head, hides the notice and the colours, and its
    // card moves to the front of the row.
    logger->userData.Rewards = {"capitan"};
    button("capitan").Select();
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(*worn(), kWhite) << "a reward wears its own colours";
    EXPECT_FALSE(RewardsDresser::CurrentPelo().UseColor);
    EXPECT_FALSE(swatches->activeSelf());
    EXPECT_EQ(world().find("Cosmetics")->child(0).name, "capitan") << "what is won comes first";

    // Taking the cosmetic off gives the figure its own hair back, and the empty name is what gets
    // stored.
    button("None").Select();
    runFrames();
    EXPECT_FALSE(worn());
    EXPECT_TRUE(world().find("Figure/Hair"));
    PelosVestuario::SavePelo();
    EXPECT_EQ(readPelo(prefs().getString("Pelos"), knownCosmetics()).PeloName, "");
}

TEST_F(HeadCosmetics, DressOnlyInCosmeticsThatTheGameKnows) {
    // A path, a template's full name, a known name without a template, and a name in the wrong
    // case: each leaves the head bare.
    for (const char* stranger : {"../../guardado.octo", "Rewards/mohawk", "cactus", "Mohawk"}) {
        dresser->InstanciateSpecificRewards({.PeloName = stranger}, false);
        EXPECT_FALSE(worn()) << stranger;
    }
    // Something is worn first, to show that a cosmetic that can't be built doesn't take it off.
    dresser->InstanciateSpecificRewards({.PeloName = "trex"}, false);
    dresser->InstanciateSpecificRewards({.PeloName = "cactus"}, false);
    EXPECT_EQ(anchor->childCount(), 1) << "a cosmetic without a template leaves the head as it was";
}

} // namespace
} // namespace tc
