/*
 * Builds one canvas with the shop, the offers, the top bar and the reward bursts, and wires them
 * to each other. The order of creation matters twice: later children lie over earlier ones, and
 * later steps use what earlier ones return. The shop comes first, because the offers need its
 * script and the top bar's buttons drive its carousel. The result hands the scene references to
 * the parts it has to reach.
 */
#include "scenes/home/Economy.h"

#include "engine/audio/AudioSource.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/economy/ShopScript.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/menus/TopBarControl.h"
#include "scenes/home/shop/Offers.h"
#include "scenes/home/shop/ShopWindow.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

constexpr int kCanvasOrder = 10;

void addGenericBursts(Object& canvas, const TopBar& bar) {
    using kit::Currency;
    using Slot = AnimacionCobrar::InstanceType;
    Object& bursts = addRect(canvas, "Bursts");
    Object& source = addRect(bursts, "Source", place::centre({0, -40}, {}));
    addBurst(bursts, Currency::Coins, source, bar.coinTarget).IAmTheInstanceOf = Slot::InstanceCoins;
    addBurst(bursts, Currency::Diamonds, source, bar.diamondTarget).IAmTheInstanceOf = Slot::InstanceDiamonds;
    addBurst(bursts, Currency::Hearts, source, bar.heartTarget).IAmTheInstanceOf = Slot::InstanceHearts;
    // Fireballs fly to the shop sign, while the other three have targets of their own in the bar.
    addBurst(bursts, Currency::Fireballs, source, bar.shopSign.object()).IAmTheInstanceOf = Slot::InstanceFireballs;
}

Object& addVideoCover(Object& canvas) {
    Object& cover = addRect(canvas, "VideoCover");
    cover.setActive(false);
    kit::dimmer(cover);
    Image& ball = kit::icon(cover, "Ball", "ball", place::centre({}, {48, 48}));
    kit::playWhenShown(ball.object(), AnimationClip{"Roll"}.spin({{0, 0}, {1.2F, -360}}).looping());
    return cover;
}

} // namespace

Economy addEconomy(World& world) {
    Object& canvas = kit::canvas(world, "Economy", kCanvasOrder);
    canvas.add<AudioSource>(assets::sound("Sounds/window"));
    canvas.add<Purchaser>();
    auto& videoAds = canvas.add<VideoAds>();

    const ShopWindow shop = addShopWindow(canvas, videoAds);
    Object& heartsOffer = addHeartsOffer(canvas, videoAds, shop.script);
    Object& fireballOffer = addFireballOffer(canvas);
    addVideoPopUps(canvas, videoAds);
    // Must be set before opensShopAt runs, which dereferences this window along with the two
    // offers.
    shop.script.noDiamondsWindow = addNoDiamondsWindow(canvas, videoAds, shop.carousel);

    const TopBar bar = addTopBar(canvas);
    bar.control.Fireballs = shop.fireballs;
    shop.carousel.TopBarImageToEnable = bar.shopSign;
    const auto opensShopAt = [&](Button& button, ScrollMagnet::Section section) {
        // The offers lie over the shop, and would hide it.
        for (Object* offer : {&heartsOffer, &fireballOffer, shop.script.noDiamondsWindow.get()}) {
            button.onClick(*offer, &Object::setActive, false);
        }
        // Bound after the handlers that hide the offers, so a tap on the hearts counter clears all
        // three and then scrolls to kHearts.
        button.onClick(shop.carousel, &ScrollMagnet::GoToVerticalPosition, section);
    };
    opensShopAt(bar.heartsButton, ScrollMagnet::kHearts);
    opensShopAt(bar.coinsButton, ScrollMagnet::kCoins);
    opensShopAt(bar.diamondsButton, ScrollMagnet::kDiamonds);

    // Made before the bursts and the video cover, so whatever is put in here lies over the top bar
    // but under both of those.
    Object& front = addRect(canvas, "Front");
    addGenericBursts(canvas, bar);
    // Last child, so it covers everything else on this canvas.
    videoAds.tapaderas = {addVideoCover(canvas)};
    return {bar, videoAds, shop.script, shop.carousel, heartsOffer, fireballOffer, front};
}

} // namespace tc
