/*
 * Sets out what the career map gives away: a column of small buttons at its left edge, and a gift
 * box at each spot found for the levels. `addFreebies` wires its buttons to the timed reward, the
 * fold and the video pop-ups. `addGifts` builds a single reward window first and then points every
 * box at it. The code here creates the objects, hands the scripts their references and connects
 * the clicks; paying out is left to the scripts.
 */
#include "scenes/home/Freebies.h"

#include "engine/audio/AudioSource.h"
#include "game/career/LevelSystem.h"
#include "game/home/economy/GiftScript.h"
#include "game/home/economy/RewardPerTime.h"
#include "game/home/economy/WindowReward.h"
#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/MainMenuSelect.h"
#include "scenes/career/CareerMap.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::Currency;

// Steps of 54 across and 64 down leave gaps of 10 and 17 between buttons of 44 by 47. For example,
// `spot(2, 1)` gives (141, -186).
Place spot(float column, float row) { return place::topLeft({33 + 54 * column, -122 - 64 * row}, {44, 47}); }

// The caption may be 64 wide on a button of 44, and it stays on one line, so a long text runs out
// sideways rather than down.
Text& addCaption(const Button& button, std::string name, const kit::Caption& caption) {
    Text& text = kit::title(button.object(), std::move(name), caption, place::bottom({0, -3}, {64, 14}), 10.5F);
    text.style.wraps = false;
    return text;
}

void addFreeCoins(Object& map) {
    Button& button = kit::iconButton(map, "FreeCoins", "moneybag", spot(0, 0), kit::kRed);
    button.disabledTint = {0.85F, 0.87F, 0.92F};
    auto& reward = button.object().add<RewardPerTime>();
    // `onClick` answers the button, so the click is connected and the reference stored in one
    // step.
    reward.ButtonGetReward = button.onClick(reward, &RewardPerTime::GetRewardPressed);
    reward.WaitingClock = addCaption(button, "Clock", kit::literal());
    reward.Reclamo = addCaption(button, "Amount", kit::literal("+" + std::to_string(RewardPerTime::RewardToGet)))
                         .colored(kit::kGold)
                         .object();
    // The script gets the badge's parent, not the part that `kit::badge` answers, so that
    // switching it shows or hides the whole mark and restarts its pulse.
    reward.TakeMeAlert = kit::badge(button.object()).object().parent();
    kit::playWhenShown(*reward.TakeMeAlert, kit::pulse());
}

Button& addVideoOffer(Object& map, std::string name, Currency currency, int amount, const Place& where) {
    Button& button = kit::iconButton(map, std::move(name), kit::iconOf(currency), where, kit::kBlue);
    kit::icon(button.object(), "Video", "video", place::topRight({-4, -3}, {19, 19}));
    addCaption(button, "Caption", kit::literal("+" + std::to_string(amount)));
    kit::playWhenShown(button.object(), kit::popIn());
    return button;
}

void addVideoFold(Object& map, VideoAds& videoAds) {
    Button& button = kit::iconButton(map, "Videos", "video", spot(0, 1), kit::kGold);
    addCaption(button, "Caption", "Map.Videos");
    auto& fold = button.object().add<MainButtonScript>();
    button.onClick(fold, &MainButtonScript::Click);

    // Each offer also clicks the fold, after its own pop-up has been connected, so choosing one
    // works the fold as its main button does. Offers start hidden and must be in `Items` for the
    // fold to know them.
    const auto foldIn = [&fold](Button& offer) {
        offer.onClick(fold, &MainButtonScript::Click).object().setActive(false);
        fold.Items.emplace_back(offer.object());
    };
    foldIn(addVideoOffer(map, "FreeDiamonds", Currency::Diamonds, VideoAds::kFixedDiamonds, spot(1, 1))
               .onClick(videoAds, &VideoAds::ShowPopUpDiamonds));
    foldIn(addVideoOffer(map, "FreeFireball", Currency::Fireballs, 1, spot(2, 1))
               .onClick(videoAds, &VideoAds::ShowPopUpFireball));
}

WindowReward& addRewardWindow(Object& canvas) {
    const kit::Window window = kit::window(canvas, "GiftWindow", "Gift.Title", {290, 290}, kit::kRed);
    auto& reward = window.root.add<WindowReward>();
    const Place picture = place::top({0, -94}, {104, 104});
    // Index 0 puts the rays behind everything else in the window's body.
    kit::rays(window.body, place::top({0, -94}, {180, 180}), kWhite.withAlpha(0.5F)).object().setSiblingIndex(0);
    kit::playWhenShown(addHeap(window.body, {Currency::Diamonds, 0, 6}, picture), kit::pulse());
    reward.B =
        kit::title(window.body, "Amount", kit::literal(), place::top({0, -164}, {200, 46}), 40).colored(kit::kGold);
    kit::sentence(window.body, "Text", "Gift.Text", place::band(1, -200, 22, 16), 14);
    kit::button(window.body, "Collect", "Button.Collect", place::bottom({0, 42}, {170, 52}))
        .onClick(reward, &WindowReward::StartCollect);
    // An empty rectangle exactly over the picture, so that the reward sets out from where the
    // diamonds are seen. Move both together through `picture`.
    reward.sourceB = addRect(window.body, "Source", picture);
    reward.rewardIcon = rewardIcon(Currency::Diamonds);
    for (auto& source : reward.audioSource) source = window.root.add<AudioSource>(chimeOf(Currency::Diamonds));
    return reward;
}

} // namespace

Object& addFreebies(Object& map, VideoAds& videoAds) {
    addFreeCoins(map);
    addVideoFold(map, videoAds);
    // The heart stays outside the fold and is not hidden here. It is answered so that the caller
    // can hand it to the start-up controller.
    return addVideoOffer(map, "FreeHeart", Currency::Hearts, 1, spot(0, 2))
        .onClick(videoAds, &VideoAds::ShowPopUpLife)
        .object();
}

void addGifts(Object& canvas, LevelSystem& levels, HomeStartActionController& starter, Object& diamondCounter) {
    WindowReward& window = addRewardWindow(canvas);
    window.targetB = diamondCounter;
    window.homeStarter = starter;

    for (const GiftSpot& each : giftSpots(levels)) {
        Object& box = each.holder;
        box.setLocalScale(0.78F);
        // The glow reaches 26 beyond the box on each side and is added before the icon, so it lies
        // behind it. It stays invisible until the "Lure" clip gives it light.
        kit::glow(box, place::fill(-26)).color.a = 0;
        kit::icon(box, "Box", "gift", place::fill());
        const auto setLight = [](Object& glow, float light) { glow.require<Image>().color.a = light; };
        // The shake is over at 0.58 s while the light's track runs to 1.4 s, so in each round the
        // box rests for about 0.82 s.
        const Curve shake{{0, 0}, {0.1F, 12}, {0.22F, -12}, {0.34F, 8}, {0.46F, -4}, {0.58F, 0}};
        kit::addClip(box, AnimationClip{"Lure"}
                              .on("Glow")
                              .track({{0, 1}, {0.7F, 0.6F}, {1.4F, 1}}, setLight)
                              .on("Box")
                              .spin(shake.smoothed())
                              .looping());

        auto& gift = box.add<GiftScript>();
        gift.rewardLevel = each.level;
        gift.rewAmountB = each.diamonds;
        gift.rewWindow = window;
        gift.homeStarter = starter;
        kit::makeTappable(box).onClick(gift, &GiftScript::StartWindow);
        // The level system keeps its own list of gifts, so a box left out of it would be unknown
        // there.
        levels.gifts.emplace_back(gift);
    }
}

} // namespace tc
