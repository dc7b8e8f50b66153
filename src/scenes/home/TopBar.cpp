/*
 * Builds the bar of hearts, coins and diamonds along the top edge, and answers references to the
 * parts a scene has to bind. One helper makes the three counters; their texts, the countdown and
 * the settings button go to a TopBarControl on the bar. The references are good only as long as
 * the bar's objects exist.
 */
#include "scenes/home/TopBar.h"

#include "game/core/EnergyManager.h"
#include "game/home/menus/HeartDisplays.h"
#include "game/home/menus/TopBarControl.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

/// Flying icons end at a fraction of their target's scale.
constexpr float kTargetScale = 4;

struct Balance {
    Button& button;
    Image& icon;
    Text& value;
    Object& target;
};

/// Across the share of `row` from `from` to `to`.
Balance addBalance(Object& row, std::string name, std::string_view icon, float from, float to) {
    // The anchors take a share of the row's width, and the -4 leaves a gap between neighbours.
    Object& root = addRect(row, std::move(name), {{from, 0.5F}, {to, 0.5F}, {}, {-4, 38}});
    kit::well(root, "Well", place::fill(7, 6, 0, 6)).outlined(kit::kPanelEdge.withAlpha(0.25F), 1);
    Image& picture = kit::icon(root, "Icon", icon, place::left({12, 0}, {27, 27}));
    Text& value = kit::title(root, "Value", kit::literal(), place::fill(25, 6, 22, 6), 16);
    value.style.wraps = false;

    Object& plus = kit::shape(root, "Plus", place::right({-12, 0}, {19, 19}), kit::kGreen, kit::kRound).object();
    kit::shape(plus, "Across", place::centre({}, {10, 2.8F}), kWhite, 1);
    kit::shape(plus, "Down", place::centre({}, {2.8F, 10}), kWhite, 1);

    // An empty point on the icon's centre. Enlarging it makes the landing icons bigger without
    // touching the counter's own picture.
    Object& target = addRect(root, "Target", place::left({12, 0}, {}));
    target.setLocalScale(kTargetScale);
    return {kit::makeTappable(root), picture, value, target};
}

void makeBreakable(Image& heart) {
    auto& check = heart.object().add<CheckForLives>();
    // Remembers the current sprite as the whole heart, so this must run while the image still
    // shows it.
    check.Heart = heart.sprite;
    check.BrokenHeart = assets::texture("Icons/broken-heart");
    kit::addClip(heart.object(), kit::punch("LonelyStarAnim"));
    // Each gain of energy mends the heart, whatever the two numbers of the event are.
    EnergyManager::onEnergyGain.subscribe(check, [&check](int, int) { check.ResetBrokenHeart(); });
}

void addSlides(Object& bar) {
    // Reads the bar's place, so the bar must be laid out first. It then hides 44 + 6 = 50 higher,
    // and the extra 6 takes the thin line on its lower edge out of sight as well.
    const Vec2 shown = rectOf(bar).anchoredPosition();
    const Vec2 hidden = shown + Vec2{0, TopBar::kHeight + 6};
    kit::addClip(bar,
                 AnimationClip{"TopBarOut"}.track2({{0, shown}, {0.3F, hidden, Ease::InCubic}}, setAnchoredPosition))
        .addClip(AnimationClip{"TopBarIn"}.track2({{0, hidden}, {0.3F, shown, Ease::OutCubic}}, setAnchoredPosition));
}

} // namespace

TopBar addTopBar(Object& canvas) {
    Object& root = addRect(canvas, "TopBar", place::band(1, -TopBar::kHeight / 2, TopBar::kHeight));
    addSlides(root);
    Image& strip = kit::shape(root, "Strip", place::fill(), {Color::hex(0x0A1838), Color::hex(0x112759)});
    strip.bleed = Bleed::Sideways;
    strip.raycastTarget = true;
    kit::shape(root, "Edge", place::band(0, 0, 1.2F), kit::kPanelEdge.withAlpha(0.45F)).bleed = Bleed::Sideways;

    // The 41 on the right clears the settings button, which reaches 39.5 inwards.
    Object& row = addRect(root, "Balances", place::fill(3, 0, 41, 0));
    // Wide enough for five characters each, beside the hearts' countdown; `balanceText` never shows more.
    const Balance hearts = addBalance(row, "Hearts", "heart", 0, 0.4F);
    const Balance coins = addBalance(row, "Coins", "coin", 0.4F, 0.7F);
    const Balance diamonds = addBalance(row, "Diamonds", "diamond", 0.7F, 1);
    // The margin on the right grows from 22 to 52, because the countdown stands between the number
    // and the plus.
    hearts.value.rect().setPlace(place::fill(25, 6, 52, 6));
    makeBreakable(hearts.icon);
    Text& countdown =
        kit::sentence(hearts.button.object(), "Countdown", kit::literal(), place::right({-38, 0}, {31, 20}), 10.5F);
    countdown.colored(kit::kMist).style.wraps = false;

    Button& settings = kit::iconButton(root, "Settings", "gear", place::right({-22, 0}, {35, 36}), kit::kBlue, 10);
    Image& shopSign = kit::icon(root, "ShopSign", "cart", place::right({-22, 0}, {28, 28}));
    shopSign.setEnabled(false);

    auto& control = root.add<TopBarControl>();
    control.LivesText = hearts.value;
    control.CoinsText = coins.value;
    control.Diamonds = diamonds.value;
    control.rechargeTimeText = countdown;
    control.SettingsButton = settings;
    // The order must follow the fields of TopBar. The three targets share a type, as do the
    // buttons, so a mix-up would still compile.
    return {root,          control,      hearts.target,   coins.target, diamonds.target,
            hearts.button, coins.button, diamonds.button, settings,     shopSign};
}

} // namespace tc
