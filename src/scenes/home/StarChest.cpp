/*
 * Builds the star chest: a progress bar, three stars that fly to it, and the opening that presents
 * the unlocked item. All parts are handed to one ChestRewardController, which sits on a veil
 * across the screen together with the Animation that holds its four clips. The clips reach their
 * parts by child names such as "Opening/Chest", so names and paths must change together. At first
 * the veil is switched off and the stars and the opening are hidden.
 */
#include "scenes/home/StarChest.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleView.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/menus/SoundTriggers.h"
#include "scenes/kit/Kit.h"
#include "scenes/wardrobe/GearArt.h"

namespace tc {

namespace {

/// From the top left of the screen.
const Vec2 kBarCentre{88, -70};
// Where the flying stars end. The bar's own star is put at the same point by subtracting
// kBarCentre, which gives {-64, 0} from the bar's middle, so moving the bar means changing both
// constants.
const Vec2 kBarStar{24, -70};

/// The wardrobe's own picture of the item, as its grid shows it.
TexturePtr itemIcon(const ChestItem& item) { return gearIcon(item.category, item.index); }

/// Answers the lid.
Image& addChestPicture(Object& parent, const Place& where) {
    Object& chest = addRect(parent, "Chest", where);
    kit::picture(chest, "Body", "Home/chest", place::fill());
    return kit::picture(chest, "Lid", "Home/chest-lid-shut", place::fill());
}

// The bar hangs on map while the stars fly on the canvas. They meet only if both have the same top
// left corner and scale.
void addBar(Object& map, ChestRewardController& chest) {
    Object& bar =
        kit::shape(map, "ChestBar", place::topLeft(kBarCentre, {160, 34}), kit::kInk.withAlpha(0.82F), kit::kRound)
            .outlined(kit::kPanelEdge.withAlpha(0.45F), 1.2F)
            .object();
    chest.starsBar = kit::bar(bar, "Bar", place::fill(28, 8, 36, 8));
    chest.starsText = kit::title(bar, "Count", kit::literal(), place::fill(28, 6, 36, 6), 14);
    chest.reciverStar = kit::icon(bar, "Star", "star", place::centre(kBarStar - kBarCentre, {31, 31})).object();
    addChestPicture(bar, place::right({-19, 7}, {50, 50}));

    auto& chime = chest.reciverStar->add<PlaySound>();
    chime.audioSource = {chest.reciverStar->add<AudioSource>(assets::sound("Sounds/diamond"))};
    // The sound is an event at the start of the punch, so playing the clip on the star also plays
    // the chime.
    kit::addClip(*chest.reciverStar, kit::punch().event(0, guarded(chime, [&chime] { chime.PlayTheSound(0); })));
}

// The given speed is the fastest one; the slowest is a third of it, so 90 gives 30 to 90. A burst
// of 0 leaves just the steady stream.
ParticleSettings sparks(float rate, int burst, float speed) {
    return {.rate = rate,
            .burst = burst,
            .life = {0.5F, 1},
            .speed = {speed / 3, speed},
            .size = {8, 18},
            .spin = {-120, 120},
            .spread = 180,
            .colors = {kWhite, kit::kGold.top}};
}

/// It pops up in the middle of the screen, hovers, and is on the bar's star after two seconds.
Object& addFlyingStar(Object& root, int index) {
    // The first is in the middle, so that any number of them looks at ease.
    constexpr std::array kAcross{169.0F, 89.0F, 249.0F};
    // The index must be 0 to 2, or at() throws. The first star starts 25 higher than the other
    // two.
    const Vec2 from{kAcross.at(index), index == 0 ? -250 : -275};
    Object& star = addRect(root, "Star", place::topLeft(from, {}));
    // Switched off so that it doesn't set out yet. Its clip plays automatically, so showing the
    // star is what launches it.
    star.setActive(false);
    addRect(star, "Sparks", place::centre({}, {}))
        .add<ParticleView>(sparks(14, 10, 90), assets::texture("Kit/sparkle"));
    // The spin and the scale act on this child and the path on the star itself, so the sparks
    // neither turn nor shrink with the icon.
    Object& body = addRect(star, "Body", place::centre({}, {}));
    kit::glow(body, place::centre({}, {150, 150}));
    kit::icon(body, "Icon", "star", place::centre({}, {78, 78}));

    const Vec2 hover = from + Vec2{0, 12};
    // At 0.4 the icon of 78 is about 31 wide, the size of the bar's star, so it fits over that
    // star when it lands at 2. It then vanishes within 0.1 seconds.
    star.add<Animation>()
        .addClip(
            AnimationClip{"Fly"}
                .track2({{0, from}, {1.2F, hover, Ease::InOutSine}, {2, kBarStar, Ease::InBack}}, setAnchoredPosition)
                .on("Body")
                .spin({{0, -90}, {0.45F, 0, Ease::OutBack}, {1.3F, 0}, {2, 360, Ease::InQuad}})
                .scale({{0, 0}, {0.45F, 1, Ease::OutBack}, {1.4F, 1}, {2, 0.4F, Ease::InQuad}, {2.1F, 0}}))
        .playAutomatically = true;
    return star;
}

void addOpening(Object& root, ChestRewardController& chest) {
    Object& opening = addRect(root, "Opening");
    opening.setActive(false);
    kit::dimmer(opening).require<Image>().brush.fill = kit::kWell.withAlpha(0.88F);
    // One parent for the rays, the glow and the sparks, so that a single scale track opens them
    // together.
    Object& shine = addRect(opening, "Shine", place::centre({0, 60}, {}));
    kit::rays(shine, place::centre({}, {400, 400}));
    kit::glow(shine, place::centre({}, {260, 260}));
    addRect(shine, "Sparks", place::centre({}, {}))
        .add<ParticleView>(sparks(16, 0, 190), assets::texture("Kit/sparkle"));

    chest.topPart = addChestPicture(opening, place::centre({0, -30}, {190, 190}));
    // The order is the state number that the unlock clip passes to SwitchSprite: 0 is shut, 1 is
    // open.
    chest.states = {chest.topPart->sprite, assets::texture("Home/chest-lid-open")};
    // Added after the chest, so that it is drawn in front while it rises out of it.
    chest.itemImage = kit::picture(opening, "Item", "", place::centre({}, {104, 104}));
    kit::ribbon(opening, "Ribbon", "Chest.Unlocked", place::centre({0, 190}, {240, 48}), kit::kRed);
    kit::sentence(opening, "Text", "Chest.Text", place::centre({0, -142}, {290, 36}), 16);
    kit::button(opening, "Collect", "Button.Collect", place::centre({0, -194}, {180, 54}))
        .onClick(chest, &ChestRewardController::CollectChest);
}

void setVeil(Object& root, float opacity) {
    auto& veil = root.require<Image>();
    // The veil takes touches, and a fully clear image would still block the screen, so at zero it
    // is switched off altogether.
    veil.color.a = opacity;
    veil.setEnabled(opacity > 0);
}

/// Never darkens it, as the veil may not have been there at all.
void thinVeil(Object& root, float opacity) { setVeil(root, std::min(root.require<Image>().color.a, opacity)); }

// Lets a number track switch an object: above 0 is on, 0 is off.
void setShown(Object& object, float shown) { object.setActive(shown > 0); }

AnimationClip unlocking(ChestRewardController& chest) {
    // The moment the lid flies open. The shine, the item, the ribbon, the text and the button are
    // timed from it, so changing it shifts them too.
    constexpr float kBurst = 0.9F;
    const auto lid = [&chest](int state) { return guarded(chest, [&chest, state] { chest.SwitchSprite(state); }); };
    // Grows from nothing to full size in 0.35 seconds: the button's popIn(1.4F) is done at 1.75.
    const auto popIn = [](float at) { return Curve{{at, 0}, {at + 0.35F, 1, Ease::OutBack}}; };
    const Curve rattle{{0.3F, 0}, {0.4F, 6}, {0.5F, -7}, {0.6F, 8}, {0.7F, -9}, {0.8F, 6}, {kBurst, 0}};
    // The veil thins out while the opening fades in, since the opening brings its own dimmer and
    // both at once would be darker than either. The opening must be shown at 0, before its
    // children can be seen moving.
    return AnimationClip{"ChestUnlock"}
        .event(0, lid(0))
        .event(kBurst, lid(1))
        .track({{0, 1}, {0.2F, 0}}, thinVeil)
        .on("Opening")
        .track({{0, 1}}, setShown)
        .track({{0, 0}, {0.2F, 1}}, setAlpha)
        .on("Opening/Chest")
        .scale({{0, 0}, {0.35F, 1, Ease::OutBack}, {0.8F, 0.92F}, {kBurst, 1.12F}, {1.2F, 1, Ease::OutBack}})
        .spin(rattle.smoothed())
        .on("Opening/Shine")
        .scale(popIn(kBurst))
        .on("Opening/Item")
        .scale(popIn(kBurst))
        .track2({{kBurst, {0, -30}}, {kBurst + 0.5F, {0, 92}, Ease::OutBack}}, setAnchoredPosition)
        .on("Opening/Ribbon")
        .scale(popIn(kBurst + 0.2F))
        .on("Opening/Text")
        .scale(popIn(kBurst + 0.35F))
        .on("Opening/Collect")
        .scale(popIn(kBurst + 0.5F));
}

// Ease::Hold keeps the opening on until 0.45, when the fade has ended, and then switches it off.
// Without that step it would stay active though invisible.
AnimationClip collecting() {
    return AnimationClip{"ChestCollect"}
        .on("Opening")
        .track({{0.15F, 1}, {0.45F, 0}}, setAlpha)
        .track({{0, 1}, {0.45F, 0, Ease::Hold}}, setShown)
        .on("Opening/Item")
        .scale({{0, 1}, {0.4F, 0, Ease::InBack}});
}

} // namespace

ChestRewardController& addStarChest(Object& map, Object& canvas) {
    // Clear at the top, where the bar is.
    Image& veil =
        kit::shape(canvas, "ChestUnlock", place::fill(), {kit::kWell.withAlpha(0.15F), kit::kWell.withAlpha(0.85F)});
    veil.bleed = Bleed::Screen;
    veil.raycastTarget = true;
    Object& root = veil.object();
    // Ends with the veil disabled, whatever was set on it above.
    setVeil(root, 0);
    root.add<AudioSource>(assets::sound("Sounds/reward"));

    auto& chest = root.add<ChestRewardController>();
    chest.iconOf = itemIcon;
    addBar(map, chest);
    // The stars come before the opening, which is therefore drawn over them.
    for (int i = 0; i < 3; ++i) chest.stars.emplace_back(addFlyingStar(root, i));
    addOpening(root, chest);
    // The veil starts at 0.01 and not at 0, because setVeil would leave it off at 0. This way it
    // blocks touches from the first moment of the stars' flight.
    root.add<Animation>()
        .addClip(AnimationClip{"ChestStars"}.track({{0, 0.01F}, {0.4F, 1}}, setVeil))
        .addClip(AnimationClip{"ChestBg"}.track({{0, 1}, {0.3F, 0}}, thinVeil))
        .addClip(unlocking(chest))
        .addClip(collecting());
    return chest;
}

} // namespace tc
