/*
 * Builds the prize wheel as a hidden panel: a disc with two prizes, a row of buttons, and two
 * offers to watch a video for a double prize or another spin. `RouletteScript` drives it all
 * through the references set here. The buttons call the script directly, while the videos answer
 * through the events of `VideoAds`, which lead to `DoCollectx2` and `DoRespin`. Showing the root
 * plays its entrance, and the fade-out clip ends by hiding it again.
 */
#include "scenes/home/PrizeWheel.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/RouletteScript.h"
#include "scenes/home/Economy.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::literal;

constexpr float kDiscSize = 236;
// Measured from the disc's centre: the diamond sits at 62 + 12 = 74 and the amount at 62 - 20 =
// 42, both inside the disc's radius of 118.
constexpr float kPrizeRadius = 62;

/// A prize's diamond and amount, on the disc, at the top when the disc is turned by `turn`.
Text& addPrize(Object& disc, const char* name, float turn, Ref<Object>& from) {
    // The holder has no size and sits on the disc's centre, so turning it swings the diamond and
    // the amount round together. A prize at 180 hangs upside down at the bottom until the disc has
    // made half a turn.
    Object& holder = addRect(disc, name, place::centre({}, {}));
    holder.setLocalEuler({0, 0, turn});
    Image& diamond = kit::icon(holder, "Diamond", "diamond", place::centre({0, kPrizeRadius + 12}, {34, 34}));
    // Handed back through `from`, so that the script knows the diamond as well as the text.
    from = diamond.object();
    return kit::title(holder, "Amount", literal(), place::centre({0, kPrizeRadius - 20}, {80, 30}), 24);
}

Object& addOffer(Object& parent, VideoAds& videos, VideoAds::Kind kind, const char* name, const char* title,
                 const char* text) {
    const kit::Window window = kit::window(parent, name, title, {290, 230}, kit::kGreen);
    kit::rays(window.body, place::top({0, -78}, {130, 130}), kWhite.withAlpha(0.45F)).object().setSiblingIndex(0);
    kit::playWhenShown(
        kit::icon(window.body, "Icon", kind == VideoAds::kRespin ? "swap" : "diamond", place::top({0, -78}, {64, 64}))
            .object(),
        kit::pulse());
    kit::sentence(window.body, "Text", text, place::band(1, -122, 42, 18), 15);
    window.addCloseButton();
    // The wheel closes it once the video has paid; one that is cut short leaves it open.
    addVideoButton(window.body, videos, kind, place::bottom({0, 36}, {170, 50}));
    return window.root;
}

void addButtons(Object& root, RouletteScript& wheel, VideoAds& videos) {
    Object& buttons = addRect(root, "Buttons", place::centre({0, -196}, {300, 60}));
    // Unlike the fade-out of the whole wheel, this clip only shrinks the row to nothing in 0.3 s
    // and leaves it active.
    kit::playWhenShown(buttons, kit::popIn())
        .addClip(AnimationClip{"RuletaMultiButtonsOut"}.scale({{0, 1}, {0.3F, 0, Ease::InBack}}));
    wheel.buttonsParent = buttons;
    // Once the double has been taken, the collect button stands alone in the middle.
    buttons.add<LayoutGroup>(LayoutGroup::Flow::Row, 14);

    Button& again = kit::blankButton(buttons, "Again", place::centre({-72, 0}, {130, 54}), kit::kGold);
    // Both faces lie on the same button and share its click, so the script has to show one at a
    // time and act to match. Index 0 is the double and index 1 the respin.
    const auto addFace = [&again](const char* name, const kit::Caption& caption) {
        Object& face = addRect(*again.face, name);
        kit::icon(face, "Icon", "video", place::left({26, 0}, {30, 30}));
        kit::title(face, "Label", caption, place::fill(44, 1, 7, 1), 19).style.wraps = false;
        return Ref<Object>{face};
    };
    wheel.icons[0] = addFace("Double", literal("×2"));
    wheel.icons[1] = addFace("Respin", "Wheel.Respin");
    again.onClick(wheel, &RouletteScript::RespinOrX2);

    Button& collect = kit::button(buttons, "Collect", "Button.Collect", place::centre({72, 0}, {130, 54}));
    wheel.BigText = kit::labelOf(collect);
    collect.onClick(wheel, &RouletteScript::Collect);
    // Hidden only after its children are in; showing it later plays the pop-in.
    buttons.setActive(false);

    wheel.PopUpDouble =
        addOffer(root, videos, VideoAds::kDoubleWheel, "DoubleOffer", "Wheel.Double", "Wheel.DoubleText");
    wheel.PopUpRespin = addOffer(root, videos, VideoAds::kRespin, "RespinOffer", "Wheel.Respin", "Wheel.RespinText");
    // Paid videos come back here and not through the offer's buttons, so each offer's kind must
    // match its event.
    videos.onDoubleWheel.subscribe(wheel, &RouletteScript::DoCollectx2);
    videos.onRespin.subscribe(wheel, &RouletteScript::DoRespin);
}

} // namespace

RouletteScript& addPrizeWheel(Object& parent, const Economy& economy) {
    Object& root = addRect(parent, "PrizeWheel");
    // Switched off before anything is added, so that no clip starts and no component runs while
    // the wheel is being built.
    root.setActive(false);
    root.add<CanvasGroup>();
    kit::dimmer(root);
    auto& wheel = root.add<RouletteScript>();
    // As it first appears it steps out of the window it was built in, to lie over everything that window lies under;
    // once out, a later appearance leaves it where it is.
    const auto stepOut = guarded(wheel, [&wheel, &parent] {
        // Only the address of `parent` is compared; the old window itself is never read.
        if (wheel.object().parent() == &parent) wheel.Unchild();
    });
    // The clip finds "Wheel" by name, and that object is only created further down, so the two
    // names must stay alike.
    kit::playWhenShown(root, AnimationClip{"Appear"}
                                 .event(0, stepOut)
                                 .track({{0, 0}, {0.25F, 1}}, setAlpha)
                                 .on("Wheel")
                                 .scale({{0, 0.4F}, {0.45F, 1, Ease::OutBack}}))
        .addClip(
            AnimationClip{"FadeOutCanvasGroup"}.track({{0, 1}, {0.4F, 0}}, setAlpha).event(0.4F, guarded(root, [&root] {
                                                                                               // Switching the root off at the end lets the next
                                                                                               // showing play "Appear" again, which brings alpha
                                                                                               // back from 0.
                                                                                               root.setActive(false);
                                                                                           })));

    kit::ribbon(root, "Title", "Wheel.Title", place::centre({0, 150}, {262, 48}), kit::kGold);
    Object& stand = addRect(root, "Wheel", place::centre({0, -20}, {kDiscSize, kDiscSize}));
    kit::glow(stand, place::centre({}, Vec2{kDiscSize * 1.45F}), kit::kGold.top.withAlpha(0.55F));
    kit::rays(stand, place::centre({}, Vec2{kDiscSize * 1.6F}), kWhite.withAlpha(0.18F));
    Object& disc = kit::picture(stand, "Disc", "Home/prize-wheel", place::fill()).object();
    // Only the disc turns. The axle and the pointer belong to the stand and are added after the
    // disc, so they stay still on top of it.
    wheel.Girador = disc;
    wheel.SmallRewText = addPrize(disc, "Small", 0, wheel.SmallDiamond);
    wheel.BigRewText = addPrize(disc, "Big", 180, wheel.BigDiamond);
    kit::shape(stand, "Axle", place::centre({}, {34, 34}), kit::kGold, kit::kRound).outlined(kit::kInk, 3);
    kit::picture(stand, "Pointer", "Home/wheel-pointer", place::top({0, 20}, {50, 50}));

    addButtons(root, wheel, economy.videoAds);
    wheel.DiamondPrefab = flyingDiamond();
    wheel.DiamondTarget = economy.bar.diamondTarget;
    wheel.diamondSound = chimeOf(kit::Currency::Diamonds);
    // Every slot gets an `AudioSource` of its own, all with the same chime.
    for (auto& source : wheel.audioSource) source = root.add<AudioSource>(wheel.diamondSound);
    return wheel;
}

} // namespace tc
