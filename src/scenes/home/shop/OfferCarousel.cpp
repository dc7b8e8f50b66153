/*
 * Builds the pager of bundle cards at the top of the shop. addOfferCarousel puts a ScrollMagnet on
 * a fixed root and gives it a strip to move; one pass over kBundles then hangs a page on the strip
 * and a dot on the root. The magnet's page references and dots therefore share the order and
 * indices of kBundles. Each page draws its name, its price button and its goods from a single
 * product id.
 */
#include "scenes/home/shop/OfferCarousel.h"

#include "game/home/menus/ScrollMagnet.h"
#include "game/home/menus/animacion_lucecita.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

struct Bundle {
    // Names the page and is the key to its caption, its goods and its money button, so all of them
    // must know it.
    const char* product;
    Gradient tone;
};

constexpr std::array kBundles{Bundle{"oferta_nueva_1", {Color::hex(0xFFB43A), Color::hex(0xE85A1C)}},
                              Bundle{"oferta_nueva_2", {Color::hex(0xA864FF), Color::hex(0x5226BD)}},
                              Bundle{"oferta_nueva_3", {Color::hex(0x25CFC4), Color::hex(0x0F6FB0)}}};

void addSparkles(Object& page) {
    Object& sky = addRect(page, "Sparkles", place::fill(14));
    for (int i = 0; i < 4; ++i) {
        kit::picture(sky, "Sparkle", "Kit/sparkle", place::centre({}, {15, 15})).object().add<animacion_lucecita>();
    }
}

Object& addPage(Object& strip, const Bundle& bundle, float x) {
    Object& page = kit::shape(strip, bundle.product, place::centre({x, 0}, {280, 138}), bundle.tone, 16)
                       .outlined(kWhite.withAlpha(0.55F), 1.6F)
                       .object();
    kit::shape(page, "Shine", place::band(1, -21, 34, 4), {kWhite.withAlpha(0.26F), kWhite.withAlpha(0.04F)}, 12);
    kit::title(page, "Name", "Product." + std::string{bundle.product}, place::fill(14, 100, 104, 5), 21)
        .aligned(Align::Start);
    addMoneyButton(page, bundle.product, place::topRight({-53, -24}, {90, 36}));

    const std::vector<Goods> goods = goodsOf(bundle.product);
    // Centres the row of slots, which stand 87 units apart: two goods sit at -43.5 and 43.5, three
    // at -87, 0 and 87.
    float across = -87.0F * static_cast<float>(goods.size() - 1) / 2;
    for (const Goods& each : goods) {
        Object& slot =
            kit::shape(page, "Goods", place::bottom({across, 50}, {81, 82}), kit::kInk.withAlpha(0.62F), 12).object();
        addHeap(slot, each, place::centre({0, 9}, {52, 52}));
        kit::title(slot, "Amount", kit::literal(std::to_string(each.amount)), place::band(0, 14, 22, 2), 19);
        across += 87;
    }
    addSparkles(page);
    return page;
}

} // namespace

ScrollMagnet& addOfferCarousel(RectTransform& content) {
    Object& root = addRect(content.object(), "Carousel", place::band(1, -kCarouselHeight / 2, kCarouselHeight));
    auto& carousel = root.add<ScrollMagnet>();
    carousel.lerpSpeed = 4;
    carousel.scrollContent = content;
    carousel.magnet = root;
    carousel.puntoOn = assets::texture("Home/dot-on");
    carousel.puntoOff = assets::texture("Home/dot-off");

    catchTouches(root);
    auto& finger = root.add<ScrollCollider>();
    // The collider gets both the shop's scrolled content and the carousel, because a drag that
    // begins on the root can concern either.
    finger.scroll = content;
    finger.scrollMagnet = carousel;

    Object& strip = addRect(root, "Strip", place::centre({0, 5}, {}));
    carousel.target = rectOf(strip);
    float page = 0;
    for (const Bundle& bundle : kBundles) {
        carousel.magnetReferences.emplace_back(addPage(strip, bundle, page * carousel.ofertaWidth));
        // The dots belong to the root, not to the strip, so they stay put while the pages move.
        // Subtracting 1 centres exactly three of them, at -15, 0 and 15; another number of bundles
        // needs another offset.
        carousel.puntos.emplace_back(kit::picture(root, "Dot", "", place::bottom({(page - 1) * 15, 8}, {10, 10})));
        ++page;
    }
    return carousel;
}

} // namespace tc
