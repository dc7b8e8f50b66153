/*
 * Builds the window that offers more play for diamonds, and the small diamond shop that belongs to
 * it. The window's parts are handed to a `ContinueTimer`, which receives them as empty texts, a
 * sprite and a bar to drive. Accepting goes to that timer, while refusing hides the window here
 * and leaves the next step to handlers that the scene adds. The shop stays hidden until its own
 * clip is played.
 */
#include "game/career/level/ContinueTimer.h"
#include "game/core/Localization.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

/// The offer moves up, to make room for the diamonds under it.
void addDiamondShop(Object& root, const Economy& economy) {
    // The shop is 130 tall around y -172, so its upper edge lies at -107 from the middle. The
    // panel therefore rises from y 30 to 62 as the shop appears.
    Object& shop = addMiniShop(root, place::centre({0, -172}, {310, 130}), economy);
    shop.setActive(false);
    // The event at time 0 activates the shop, so that its scale track, which runs from 0.6 to 1,
    // has something visible to act on.
    kit::addClip(root, AnimationClip{"MiniShopIn"}
                           .event(0, guarded(shop, [&shop] { shop.setActive(true); }))
                           .track({{0, 1}}, setAlpha)
                           .on("Panel")
                           .scale({{0, 1}})
                           .track2({{0, {0, 30}}, {0.3F, {0, 62}, Ease::OutBack}}, setAnchoredPosition)
                           .on(shop.name)
                           .scale({{0, 0.6F}, {0.3F, 1, Ease::OutBack}}));
}

} // namespace

ContinueTimer& addContinueOffer(Object& canvas, const Economy& economy) {
    const kit::Window window = kit::window(canvas, "Continue", "Continue.Title", {284, 322}, kit::kRed);
    Object& body = window.body;
    auto& offer = window.root.add<ContinueTimer>();

    kit::rays(body, place::top({0, -84}, {190, 190}));
    offer.rewIcon = kit::icon(body, "Icon", "stopwatch", place::top({-44, -82}, {76, 76}));
    kit::playWhenShown(offer.rewIcon->object(), kit::wiggle());
    offer.shoeSprite = assets::texture("Icons/boot");
    offer.rewText = kit::title(body, "Extra", kit::literal(), place::top({46, -84}, {104, 64}), 50).colored(kit::kGold);
    kit::sentence(body, "Text", kit::literal(localized("Continue.Text")), place::band(1, -148, 40, 18), 15);
    offer.Filler = kit::bar(body, "Countdown", place::band(1, -182, 14, 30), kit::kRed);

    Button& accept = kit::blankButton(body, "Yes", place::bottom({0, 94}, {228, 56}));
    accept.onClick(offer, &ContinueTimer::OhTheyClickedYes);
    // The right inset of 96 keeps the label off the price, which is 84 wide and centred 51 from
    // the right edge, so it covers 9 to 93.
    kit::title(*accept.face, "Label", "Button.Continue", place::fill(10, 1, 96, 1), 21).style.wraps = false;
    offer.CostText = kit::counter(*accept.face, "Price", "diamond", place::right({-51, 0}, {84, 32}));
    offer.NoButt = kit::button(body, "No", "Continue.Refuse", place::bottom({0, 37}, {150, 40}), kit::kBlue)
                       .onClick(window.root, &Object::setActive, false);
    addDiamondShop(window.root, economy);
    return offer;
}

} // namespace tc
