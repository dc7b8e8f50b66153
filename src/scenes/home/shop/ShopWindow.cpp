/*
 * Builds the shop as a hidden window: a scroll view with the carousel and the sections, and a
 * header fixed above it. Shelves is the shared state of the layout, a cursor that moves down the
 * content as each section asks it for tiles and rows, so the order of the calls is the order on
 * the screen. Each heading also leaves a mark that the carousel's ScrollMagnet keeps as a section
 * to go to. The content gets its height at the end, from the depth that the cursor has reached.
 */
#include "scenes/home/shop/ShopWindow.h"

#include "engine/audio/AudioSource.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/Products.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/economy/ShopScript.h"
#include "game/home/menus/ScrollMagnet.h"
#include "platform/Settings.h"
#include "scenes/home/Banner.h"
#include "scenes/home/TopBar.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/home/shop/OfferCarousel.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::Currency;

// Counts twice: as the height of the header strip and as part of the scroll view's top inset, so
// that the shelves begin right beneath the header.
constexpr float kHeaderHeight = 48;
constexpr float kGap = 7;
// Three tiles and the two gaps between them: 3 * 100 + 2 * 7.
constexpr float kWidth = 314;

/// Hands out the places of the shop's content, from the top down.
class Shelves {
public:
    explicit Shelves(RectTransform& scrolled) : content(scrolled.object()) {}

    Object& content;

    /// Three go side by side.
    Place nextTile() {
        // Only the first tile of three moves the cursor down. At the start, the depth goes from
        // 166 to 297 and the tile's centre is at x -107, y -228, which puts its top edge at -166.
        // The count runs on from section to section, so each section must fill its rows of three:
        // after an unfinished one, the next section's first tile would not move down and would
        // land on its own heading.
        if (tiles_ % 3 == 0) depth_ += kTileSize.y + kGap;
        const auto column = static_cast<float>(tiles_++ % 3 - 1);
        return place::top({column * (kTileSize.x + kGap), kGap + kTileSize.y / 2 - depth_}, kTileSize);
    }

    // Moves the cursor first, then places the row's centre back up from it. From a depth of 166, a
    // row of 58 takes the cursor to 231 and is centred at -195, with a gap of 7 left beneath it.
    Place nextRow(float height = kRowHeight) {
        depth_ += height + kGap;
        return place::top({0, kGap + height / 2 - depth_}, {kWidth, height});
    }

    /// Answers the top of the section that it begins.
    RectTransform& addHeading(const char* key, Gradient tone) {
        // A mark of no height at the cursor, taken before the ribbon's space is reserved, so that
        // going to the section shows its ribbon too.
        Object& top = addRect(content, "Section", place::top({0, -depth_}, {kWidth, 0}));
        kit::ribbon(top, "Ribbon", key, place::centre({0, -24}, {214, 29}), tone);
        // Called just to move the cursor; the place is not used. It reserves 46 + 7 = 53 units, of
        // which the ribbon covers those from 9.5 to 38.5.
        nextRow(46);
        return rectOf(top);
    }

    // Must come after the last shelf, since anything placed later would lie beyond the content's
    // height. The last shelf's own gap and this one leave 14 units free at the bottom.
    void finish() const { rectOf(content).setSizeDelta({0, depth_ + kGap}); }

private:
    // Starts beneath the carousel, which takes up the top of the same content.
    float depth_ = kCarouselHeight;
    int tiles_ = 0;
};

void addPacks(Shelves& shelves, ShopScript& shop, Currency currency) {
    // Matched to the packs by index. `at` throws if a pack table has more than three entries, so a
    // longer table needs more sizes here.
    constexpr std::array kHeaps{3, 6, 10};
    const auto& packs = currency == Currency::Hearts ? kHeartPacks : kCoinPacks;
    for (int item = 0; item < std::ssize(packs); ++item) {
        const DiamondPack& pack = packs.at(item);
        Object& tile = addTile(shelves.content, std::string{pack.code}, {currency, pack.amount, kHeaps.at(item)},
                               shelves.nextTile());
        // The button is given the pack's index, not its code, so the tiles must keep the order of
        // the pack table.
        addPackButton(tile, shop, currency, item, tileButtonPlace());
    }
}

void addHearts(Shelves& shelves, ShopScript& shop, VideoAds& videoAds) {
    addPacks(shelves, shop, Currency::Hearts);
    Object& pack =
        addRow(shelves.content, "vidas_50", goodsOf("vidas_50").at(0), "Shop.HeartsDetail", shelves.nextRow());
    addMoneyButton(pack, "vidas_50", rowButtonPlace());
    Object& video = addRow(shelves.content, "FreeHeart", {Currency::Hearts, 1}, "Shop.WatchVideo", shelves.nextRow());
    addVideoButton(video, videoAds, VideoAds::kHeart, rowButtonPlace());
}

void addCoins(Shelves& shelves, ShopScript& shop, VideoAds& videoAds) {
    addPacks(shelves, shop, Currency::Coins);
    Object& video = addRow(shelves.content, "FreeCoins", {Currency::Coins, VideoAds::kFixedCoins, 2}, "Shop.WatchVideo",
                           shelves.nextRow());
    addVideoButton(video, videoAds, VideoAds::kCoins, rowButtonPlace());
}

/// In the first stage, once more than five levels are done, the video for diamonds names its amount in words.
class FirstStageWording final : public Component {
public:
    Ref<Object> number;
    Ref<Object> words;

private:
    // Chooses anew whenever the tile is enabled, so progress made since then counts at the next
    // opening. In stage 0, five completed levels still show the number and six show the words.
    // Without a DataSaver both texts stay as they were, which at first means the number.
    void onEnable() override {
        if (!DataSaver::instance) return;
        const DataSaver& player = *DataSaver::instance;
        const bool wording = player.currentStage == 0 && player.completedLevels > 5;
        words->setActive(wording);
        number->setActive(!wording);
    }
};

void addDiamonds(Shelves& shelves, VideoAds& videoAds) {
    Object& video = addTile(shelves.content, "FreeDiamonds", {Currency::Diamonds, 0}, shelves.nextTile());
    Object& number = *video.find("Amount");
    number.add<DiamondPrice>();
    // Takes the very place of the number, so only one of the two may be active at a time; the
    // words start hidden.
    Text& words = kit::title(video, "Words", kit::literal(), rectOf(number).place(), 19);
    words.style.wraps = false;
    words.object().add<AutoText>();
    words.object().setActive(false);
    auto& wording = video.add<FirstStageWording>();
    wording.number = number;
    wording.words = words.object();
    addVideoButton(video, videoAds, VideoAds::kDiamondsByProgress, tileButtonPlace());
    // Picks products by the prefix of their id, so a new one in the table gets a tile here by
    // itself. Together with the free tile they must still fill whole rows.
    for (const ProductContents& product : kProducts) {
        if (product.id.starts_with("diamonds_")) addProductTile(shelves.content, product.id, shelves.nextTile());
    }
}

void addFireballs(Shelves& shelves, VideoAds& videoAds) {
    Object& video = addTile(shelves.content, "FreeFireball", {Currency::Fireballs, 1}, shelves.nextTile());
    // Unlike the free offers of the other sections, this click calls ShowPopUpFireball, and the
    // button is made in its unbound form for that.
    addVideoButton(video, tileButtonPlace()).onClick(videoAds, &VideoAds::ShowPopUpFireball);
    for (const char* product : {"fireball_20", "fireball_50"})
        addProductTile(shelves.content, product, shelves.nextTile());
}

void addExtras(Shelves& shelves) {
    // Held as std::string so that the caption keys can be joined with +: "no_ads" gives
    // "Product.no_ads" and "Product.no_ads.Detail".
    for (const std::string product : {"ruletin", "no_ads"}) {
        Object& row =
            addRow(shelves.content, product, "Product." + product, "Product." + product + ".Detail", shelves.nextRow());
        addProductPicture(row, product, rowPicturePlace());
        addMoneyButton(row, product, rowButtonPlace());
    }
    kit::sentence(shelves.content, "Note", "Shop.Note", shelves.nextRow(30), 11.5F).colored(kit::kMist);
    // The desktop's store keeps no purchases to bring back, so only a developer has a use for this.
    if (settings().developer) {
        // Looks the Purchaser up at the click, so it need not exist while the shop is being built.
        kit::button(shelves.content, "Restore", kit::literal("Restore purchases"), shelves.nextRow(40), kit::kGrey)
            .onClick([] { Purchaser::Instance->RestorePurchases(); });
    }
}

/// Answers the fireball counter.
Text& addHeader(Object& window, ShopScript& shop) {
    Image& strip = kit::shape(window, "Header", place::band(1, -TopBar::kHeight - kHeaderHeight / 2, kHeaderHeight),
                              {Color::hex(0x2C57B2), Color::hex(0x1B3C88)});
    strip.bleed = Bleed::Sideways;
    Object& header = strip.object();
    kit::shape(header, "Shade", place::band(0, -4, 8), {kit::kWell.withAlpha(0.5F), kit::kWell.withAlpha(0)}).bleed =
        Bleed::Sideways;
    kit::title(header, "Title", "Shop.Title", place::centre({}, {160, 36}), 28).colored(kit::kGold);
    Button& close = kit::closeButton(header, place::right({-24, 0}, {35, 39}));
    // Removes the click that the kit gives its buttons; the window carries an AudioSource with the
    // same sound.
    close.sound = nullptr;
    close.onClick(shop, &ShopScript::CloseScrollShop);
    return kit::counter(header, "Fireballs", "fire", place::left({44, 0}, {72, 28}));
}

} // namespace

ShopWindow addShopWindow(Object& canvas, VideoAds& videoAds) {
    Object& window = addRect(canvas, "Shop");
    // Hidden before its contents are added: FirstStageWording reads its two references in
    // onEnable, and they are set only after the component has been added.
    window.setActive(false);
    window.add<AudioSource>(assets::sound("Sounds/click"));
    auto& shop = window.add<ShopScript>();
    kit::playWhenShown(window, AnimationClip{"OpenAnim"}.track({{0, 0}, {0.15F, 1}}, setAlpha));
    Image& wall = kit::shape(window, "Wall", place::fill(), {Color::hex(0x16357A), Color::hex(0x0C1D45)});
    wall.bleed = Bleed::Screen;
    // Takes the touches that miss the shop's controls, so that they do not reach what lies behind
    // the window.
    wall.raycastTarget = true;

    ScrollView& view =
        kit::scrollView(window, "Shelves", place::fill(0, 0, 0, TopBar::kHeight + kHeaderHeight), kVertical, 0);
    shrinkForBanner(view.object());
    ScrollMagnet& carousel = addOfferCarousel(*view.content);
    carousel.shop = window;

    Shelves shelves{*view.content};
    // Indexed by ScrollMagnet's own constants, the same ones that callers pass to
    // GoToVerticalPosition, so a section may move on the page as long as it keeps its constant.
    auto& sections = carousel.sectionReferences;
    sections[ScrollMagnet::kHearts] = shelves.addHeading("Shop.Lives", kit::kRed);
    addHearts(shelves, shop, videoAds);
    sections[ScrollMagnet::kCoins] = shelves.addHeading("Shop.Coins", kit::kGold);
    addCoins(shelves, shop, videoAds);
    sections[ScrollMagnet::kDiamonds] = shelves.addHeading("Shop.Diamonds", kit::kBlue);
    addDiamonds(shelves, videoAds);
    sections[ScrollMagnet::kFireballs] = shelves.addHeading("Shop.Fireballs", kit::kRed);
    addFireballs(shelves, videoAds);
    addExtras(shelves);
    shelves.finish();

    return {shop, carousel, addHeader(window, shop)};
}

} // namespace tc
