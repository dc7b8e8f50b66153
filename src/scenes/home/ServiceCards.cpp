/*
 * Draws the game's own ads and its store sheet onto objects that the ad and store services pass
 * in. The interstitial and the video share one covering frame, while the banner is a strip along
 * the bottom edge. The interstitial and the banner pick their theme by the card's turn. Taps go
 * straight back to the card or the sheet, so no state is kept here.
 */
#include "scenes/home/ServiceCards.h"

#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/ads/VideoProgress.h"
#include "platform/store/HouseStore.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

/// Something in the game to advertise.
struct Theme {
    // Key of the headline. The same key with "Text" added must exist too, for the line below it.
    const char* key;
    const char* icon;
    Gradient tone;
};

constexpr std::array kThemes{Theme{"Ad.WorldCup", "trophy", {Color::hex(0x2F8BFF), Color::hex(0x0D2466)}},
                             Theme{"Ad.Fireball", "fire", {Color::hex(0xF0553C), Color::hex(0x5C0F33)}},
                             Theme{"Ad.Online", "globe", {Color::hex(0x17B9A6), Color::hex(0x0A3559)}},
                             Theme{"Ad.Wardrobe", "shirt", {Color::hex(0x9A55F5), Color::hex(0x2A1470)}}};

// Turns run round the table: 0 to 3 give the four themes in order and 5 gives the second again.
// The remainder is below the table's size, so at() cannot throw.
const Theme& themeOf(const AdCard& card) { return kThemes.at(card.turn % kThemes.size()); }

/// The first ad comes before the player's state exists, which the kit's labels wait for.
kit::Caption now(const std::string& key) { return kit::literal(localized(key)); }

void addAdTag(Object& parent, const Place& where) {
    Object& tag = kit::shape(parent, "Tag", where, kit::kInk.withAlpha(0.55F), 5).object();
    // Kept on one line, since the tag is about 50 wide and translations differ in length.
    kit::sentence(tag, "Text", now("Ad.Tag"), place::fill(1), 10).colored(kit::kMist).style.wraps = false;
}

/// What every ad that covers the screen has. Answers its button at the bottom.
Button& addCoveringFrame(AdCard& card, Gradient tone, const char* buttonKey) {
    Object& root = card.object();
    Image& wall = kit::shape(root, "Wall", place::fill(), tone);
    wall.bleed = Bleed::Screen;
    // The wall catches the touches that miss the buttons, so that they don't reach what lies
    // behind the ad.
    wall.raycastTarget = true;
    addAdTag(root, place::topLeft({38, -26}, {52, 18}));
    kit::logo(root, place::at({0.5F, 0.83F}, {}, {177, 95}));
    // The cross and the button below both close the card. A video hides the lower one at first but
    // leaves the cross.
    kit::closeButton(root, place::topRight({-28, -28}, {35, 39})).onClick(card, &AdCard::close);
    return kit::button(root, "Continue", now(buttonKey), place::at({0.5F, 0.12F}, {}, {210, 54}))
        .onClick(card, &AdCard::close);
}

void designInterstitial(AdCard& card) {
    const Theme& theme = themeOf(card);
    addCoveringFrame(card, theme.tone, "Button.Continue");
    Object& root = card.object();
    // The frame has already added the wall, the tag, the logo and the buttons, in that order.
    // Index 1 moves the rays right after the wall; left at the end they would be drawn over the
    // rest of the frame.
    kit::rays(root, place::centre({0, 30}, {360, 360}), kWhite.withAlpha(0.5F)).object().setSiblingIndex(1);
    kit::glow(root, place::centre({0, 30}, {230, 230}));
    kit::playWhenShown(kit::icon(root, "Picture", theme.icon, place::centre({0, 30}, {116, 116})).object(),
                       kit::pulse());
    kit::title(root, "Headline", now(theme.key), place::centre({0, -90}, {310, 44}), 32).colored(kit::kGold);
    kit::sentence(root, "Text", now(theme.key + std::string{"Text"}), place::centre({0, -138}, {280, 48}), 17);
}

void designBanner(AdCard& card) {
    const Theme& theme = themeOf(card);
    // Centred half its height above the lower edge, so that the strip stands exactly on it.
    Image& strip =
        kit::shape(card.object(), "Strip", place::band(0, Ads::kBannerSize.y / 2, Ads::kBannerSize.y), kit::kWell);
    strip.bleed = Bleed::Sideways;
    strip.raycastTarget = true;
    // The upper colour goes 35 percent of the way to the lower one, which gives the low card a
    // flatter and darker gradient than a full screen gets.
    const Gradient tone{lerp(theme.tone.top, theme.tone.bottom, 0.35F), theme.tone.bottom};
    Object& face =
        kit::shape(strip.object(), "Card", place::centre({}, Ads::kBannerSize - Vec2{0, 6}), tone, 8).object();
    kit::glow(face, place::left({26, 0}, {48, 44}), kit::kGold.top.withAlpha(0.6F));
    kit::icon(face, "Picture", theme.icon, place::left({26, 0}, {34, 34}));
    // A bare key here, unlike the interstitial's now(), so this label is translated by the kit and
    // waits for the player's state.
    kit::title(face, "Headline", theme.key, place::fill(52, 21, 58, 3), 15).aligned(Align::Start).colored(kit::kGold);
    kit::sentence(face, "Text", theme.key + std::string{"Text"}, place::fill(52, 4, 4, 24), 11).aligned(Align::Start);
    addAdTag(face, place::topRight({-28, -12}, {46, 15}));
}

/// A free kick that bends into the top corner, over and over.
void addFilm(Object& root) {
    Image& screen = kit::picture(root, "Film", "Home/film", place::centre({0, 22}, {300, 225}));
    screen.brush.radius = 16;
    screen.outlined(kWhite, 3);
    Object& film = screen.object();
    kit::icon(film, "Ball", "ball", place::centre({}, {46, 46}));
    kit::title(film, "Points", kit::literal("+100"), place::centre({62, 86}, {100, 34}), 28).colored(kit::kGold);

    // The ball starts low on the left, swings out to x = 104 at 0.95 and comes back to 80 by 1.2,
    // which makes the bend.
    const Curve2 flight{{0.3F, {-28, -80}}, {0.65F, {78, -8}}, {0.95F, {104, 50}}, {1.2F, {80, 50}}};
    // The clip finds "Ball" and "Points" by the names given above, so they must change together.
    // The ball shrinks to 0.36 as it flies away; the points pop up at 1.2, just as it arrives, and
    // are gone at 2.5, before the next round.
    kit::playWhenShown(film, AnimationClip{"Kick"}
                                 .on("Ball")
                                 .track2(flight.smoothed(), setAnchoredPosition)
                                 .scale({{0, 0}, {0.2F, 1, Ease::OutBack}, {0.3F, 1}, {1.2F, 0.36F, Ease::OutQuad}})
                                 .spin({{0.3F, 0}, {1.3F, 900, Ease::OutQuad}})
                                 .on("Points")
                                 .scale({{1.2F, 0}, {1.5F, 1, Ease::OutBack}, {2.3F, 1}, {2.5F, 0, Ease::InBack}})
                                 .looping());
}

void designVideo(AdCard& card) {
    Button& collect = addCoveringFrame(card, kit::kPanel, "Button.Collect");
    Object& root = card.object();
    addFilm(root);
    kit::title(root, "Headline", "Ad.Bend", place::centre({0, -120}, {310, 40}), 26).colored(kit::kGold);

    auto& progress = root.add<VideoProgress>();
    progress.bar = kit::bar(root, "Progress", place::centre({0, -156}, {240, 14}));
    // Stands at the same spot as the collect button, so the two should not show together.
    // VideoProgress is given both.
    progress.countdown = kit::sentence(root, "Countdown", kit::literal(), place::at({0.5F, 0.12F}, {}, {280, 40}), 17);
    progress.collectButton = collect.object();
    // Hidden before the pop-in is attached, so that it plays when the button is switched on and
    // not while the film starts.
    collect.object().setActive(false);
    kit::playWhenShown(collect.object(), kit::popIn());
}

} // namespace

void addAdsManager(World& world) { world.create("AdsManager").add<MacroAdsManager>(); }

HouseAds::Designs houseAdDesigns() {
    return {.interstitial = designInterstitial, .banner = designBanner, .video = designVideo};
}

void designStoreSheet(StoreSheet& sheet) {
    const Product& product = sheet.product;
    kit::dimmer(sheet.object());
    Object& panel = kit::panel(sheet.object(), "Panel", place::bottom({0, 122}, {326, 232})).object();
    // It takes no touches on its way in, so that a double tap on the price confirms nothing.
    const auto setTouchable = [](Object& object, float on) { object.getOrAdd<CanvasGroup>().blocksRaycasts = on > 0; };
    // At -120 the panel, 232 high, has its top edge 4 below the screen, so it rises from out of
    // sight. Ease::Hold keeps the touch value at 0 until 0.45, while the panel has arrived at
    // 0.25: taps are refused for 0.2 seconds more.
    kit::playWhenShown(panel, AnimationClip{"Rise"}
                                  .track2({{0, {0, -120}}, {0.25F, {0, 122}, Ease::OutCubic}}, setAnchoredPosition)
                                  .track({{0, 0}, {0.45F, 1, Ease::Hold}}, setTouchable));

    kit::title(panel, "Title", "Store.Title", place::band(1, -26, 30, 16), 21);
    Object& row = kit::card(panel, "Product", place::band(1, -80, 64, 14)).object();
    addProductPicture(row, product.id, place::left({34, 0}, {46, 46}));
    // Each product on sale needs a text under "Product." and its id.
    kit::title(row, "Name", "Product." + product.id, place::fill(68, 6, 84, 6), 17).aligned(Align::Start);
    // A literal, because the price comes already written out for the player's region.
    kit::title(row, "Price", kit::literal(product.localizedPriceString), place::right({-46, 0}, {76, 30}), 18)
        .colored(kit::kGold);
    kit::sentence(panel, "Note", "Store.NoCharge", place::band(1, -138, 40, 18), 14).colored(kit::kMist);
    kit::button(panel, "Cancel", "Button.Cancel", place::bottom({-77, 40}, {144, 46}), kit::kBlue)
        .onClick(sheet, &StoreSheet::answer, false);
    kit::button(panel, "Confirm", "Store.Confirm", place::bottom({77, 40}, {144, 46}))
        .onClick(sheet, &StoreSheet::answer, true);
}

} // namespace tc
