#include "scenes/home/shop/Offers.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "game/home/economy/Flyers.h"
#include "game/home/economy/FreeFireBalls.h"
#include "game/home/economy/Products.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/BotWindowScript.h"
#include "game/home/menus/ScrollMagnet.h"
#include "scenes/home/Economy.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::Currency;

/// The home visit of a run from which the fireball offer opens itself.
constexpr int kVisitsBeforeFireballOffer = 10;

/// Keeps a window that opens by itself from covering one that the player is reading: it waits until no other window
/// is open and the star chest is still, for a moment, and only then opens it.
class WaitsItsTurn final : public Component {
public:
    static constexpr float kClearSeconds = 1.2F;

    Ref<Object> window;
    /// Its veil is up while stars fly in, and its opening shows what they unlocked.
    Ref<Object> chest;

private:
    void onEnable() override {
        window->setActive(false);
        clearFor_ = 0;
        opened_ = false;
    }

    void update() override {
        if (opened_) return;
        clearFor_ = screenIsClear() ? clearFor_ + Time::delta() : 0;
        if (clearFor_ < kClearSeconds) return;
        opened_ = true;
        window->setActive(true);
        if (auto* greet = object().parent()->get<Animation>()) greet->play();
    }

    bool screenIsClear() {
        if (chest->require<Image>().enabled() || chest->find("Opening")->activeInHierarchy()) return false;
        // The windows of the whole screen and the bottom panel's, the start-up sequence's among them.
        if (others_.empty()) {
            for (AnimationCloser* closer : world().root().getAllInChildren<AnimationCloser>()) {
                if (&closer->object() != window.get()) others_.emplace_back(closer->object());
            }
            for (BotWindowScript* panel : world().root().getAllInChildren<BotWindowScript>())
                others_.emplace_back(panel->object());
        }
        return std::ranges::none_of(others_,
                                    [](const Ref<Object>& other) { return other && other->activeInHierarchy(); });
    }

    std::vector<Ref<Object>> others_;
    float clearFor_ = 0;
    bool opened_ = false;
};

/// A window with a shining heap and a line of text in its top 180 units.
kit::Window addOfferWindow(Object& parent, std::string name, const char* title, const char* text, const Goods& goods,
                           float height, Gradient tone) {
    const kit::Window window = kit::window(parent, std::move(name), title, {300, height}, tone);
    kit::rays(window.body, place::top({0, -84}, {150, 150}), kWhite.withAlpha(0.45F)).object().setSiblingIndex(0);
    kit::playWhenShown(addHeap(window.body, goods, place::top({0, -84}, {84, 84})), kit::pulse());
    kit::sentence(window.body, "Text", text, place::band(1, -155, 42, 18), 15);
    window.addCloseButton();
    return window;
}

/// Counted from the bottom of a window.
Place rowPlace(float index) { return place::band(0, 43 + index * (kRowHeight + 6), kRowHeight, 14); }

Object& addVideoPopUp(Object& canvas, VideoAds& videoAds, VideoAds::Kind kind, const std::string& name,
                      const Goods& goods) {
    const kit::Window window =
        addOfferWindow(canvas, "PopUp" + name, ("Video." + name).c_str(), "Video.Text", goods, 250, kit::kGreen);
    kit::title(window.body, "Amount", kit::literal("+" + std::to_string(goods.amount)),
               place::top({58, -110}, {70, 40}), 34)
        .colored(kit::kGold);
    addVideoButton(window.body, videoAds, kind, place::bottom({0, 40}, {170, 50}));
    return window.root;
}

kit::Window addFireballWindow(Object& parent, std::string name) {
    return addOfferWindow(parent, std::move(name), "Offer.Fireballs", "Offer.FireballsText",
                          {Currency::Fireballs, 0, 3}, 322, kit::kRed);
}

void addFireballChoices(const kit::Window& window, FreeFireBalls& offer) {
    Object& video = addRow(window.body, "Video", {Currency::Fireballs, 1}, "Shop.WatchVideo", rowPlace(1));
    window.closeOn(addVideoButton(video, rowButtonPlace()).onClick(offer, &FreeFireBalls::Video4Fireball));

    Object& pack = addRow(window.body, "Pack", goodsOf("fireball_20").at(0), "Offer.FireballPack", rowPlace(0));
    offer.offerPrice = kit::labelOf(window.closeOn(addMoneyButton(pack, "fireball_20", rowButtonPlace())));
}

/// The first time the window opens, its heart drops out of the top bar's counter onto its place in the heap.
void glideHeartIn(Object& popUp) {
    // Where the counter's heart is, from the screen's top left corner.
    constexpr Vec2 kCounter{17, -22};
    Object& heap = *popUp.find("Panel/Heap");
    Object& heart = *heap.find("Piece");
    const Place place = rectOf(heart).place();
    Object& spot = addRect(heap, "Spot", place);
    // Out of the panel, whose pop would otherwise carry it along.
    heart.setParent(&popUp, false);
    rectOf(heart).setPlace(place::topLeft(kCounter, place.size));
    heart.setLocalScale(0.45F);
    heart.add<LifeMoveToTarget>().TargetPos = spot;
}

} // namespace

Object& addHeartsOffer(Object& canvas, VideoAds& videoAds, ShopScript& shop) {
    const kit::Window window = addOfferWindow(canvas, "HeartsOffer", "Offer.Hearts", "Offer.HeartsText",
                                              {Currency::Hearts, 0, 3}, 386, kit::kRed);
    Object& video = addRow(window.body, "Video", {Currency::Hearts, 1}, "Shop.WatchVideo", rowPlace(2));
    addVideoButton(video, videoAds, VideoAds::kHeart, rowButtonPlace());
    Object& few = addRow(window.body, "Few", {Currency::Hearts, kHeartPacks[0].amount, 2}, "Shop.Lives", rowPlace(1));
    addPackButton(few, shop, Currency::Hearts, 0, rowButtonPlace());
    Object& many = addRow(window.body, "Many", goodsOf("vidas_50").at(0), "Shop.HeartsDetail", rowPlace(0));
    addMoneyButton(many, "vidas_50", rowButtonPlace());
    return window.root;
}

Object& addFireballOffer(Object& canvas) {
    const kit::Window window = addFireballWindow(canvas, "FireballOffer");
    auto& offer = window.root.add<FreeFireBalls>();
    offer.ingame = true;
    addFireballChoices(window, offer);
    return window.root;
}

void addHomeFireballOffer(Object& parent, Object& chest) {
    Object& holder = addRect(parent, "HomeFireballOffer");
    kit::addClip(holder,
                 AnimationClip{"Greet"}.on("Turn/Window/Panel/Ribbon").scale({{0.2F, 0}, {0.5F, 1, Ease::OutBack}}));
    auto& offer = holder.add<FreeFireBalls>();
    offer.MaxTimes = kVisitsBeforeFireballOffer;
    // The offer opens its turn, and the turn opens the window when the screen is the player's again.
    Object& turn = addRect(holder, "Turn");
    turn.setActive(false);
    const kit::Window window = addFireballWindow(turn, "Window");
    addFireballChoices(window, offer);
    auto& waiting = turn.add<WaitsItsTurn>();
    waiting.window = window.root;
    waiting.chest = chest;
}

Object& addNoDiamondsWindow(Object& canvas, VideoAds& videoAds, ScrollMagnet& shop) {
    const kit::Window window = addOfferWindow(canvas, "NoDiamonds", "Offer.Diamonds", "Offer.DiamondsText",
                                              {Currency::Diamonds, 0, 3}, 312, kit::kBlue);
    Object& video = addRow(window.body, "Video", {Currency::Diamonds, VideoAds::kFixedDiamonds}, "Shop.WatchVideo",
                           place::band(0, 100, kRowHeight, 14));
    window.closeOn(addVideoButton(video, videoAds, VideoAds::kTenDiamonds, rowButtonPlace()));
    Button& more = kit::labelledButton(window.body, "Shop", "cart", "Offer.GetMore", place::bottom({0, 38}, {210, 46}));
    window.closeOn(more.onClick(shop, &ScrollMagnet::GoToVerticalPosition, ScrollMagnet::kDiamonds));
    return window.root;
}

void addVideoPopUps(Object& canvas, VideoAds& videoAds) {
    videoAds.PopUpLife = addVideoPopUp(canvas, videoAds, VideoAds::kHeart, "Life", {Currency::Hearts, 1});
    glideHeartIn(*videoAds.PopUpLife);
    videoAds.PopUpDiamonds = addVideoPopUp(canvas, videoAds, VideoAds::kTenDiamonds, "Diamonds",
                                           {Currency::Diamonds, VideoAds::kFixedDiamonds, 3});
    videoAds.PopUpFireball = addVideoPopUp(canvas, videoAds, VideoAds::kFireball, "Fireball", {Currency::Fireballs, 1});
}

Object& addMiniShop(Object& parent, const Place& where, const Economy& economy) {
    Object& panel = kit::panel(parent, "MiniShop", where).object();
    const auto column = [](float index) { return Place{{index / 3, 0}, {(index + 1) / 3, 1}, {}, {-5, 0}}; };
    Object& shelf = addRect(panel, "Shelf", place::fill(5, 7, 5, 7));
    Object& video = addTile(shelf, "Video", {Currency::Diamonds, VideoAds::kFixedDiamonds}, column(0));
    addVideoButton(video, economy.videoAds, VideoAds::kTenDiamonds, tileButtonPlace());
    addProductTile(shelf, "diamonds_1000", column(1));
    addProductTile(shelf, "diamonds_3000", column(2));
    return panel;
}

} // namespace tc
