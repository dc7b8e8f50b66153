/*
 * Builds the window that closes a level, with art for a win and a loss, three stars, three chests
 * along a points bar, the coin total and the end buttons. The pieces are created hidden or unlit
 * and stored in an `AfterGameScript`, which takes the level, camera, crowd sound and top bar from
 * the stage. Animations are attached as clips to the pieces themselves, and several clips carry
 * the event that reveals a further piece. A prize wheel is linked in both directions: the result
 * starts it, and it reports back when it is done.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/ParticleView.h"
#include "game/career/LevelTable.h"
#include "game/career/level/AfterGameScript.h"
#include "game/career/level/RewardFlight.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/RouletteScript.h"
#include "game/shooting/camera/CameraManager.h"
#include "scenes/career/Celebration.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/Economy.h"
#include "scenes/home/PrizeWheel.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

namespace {

using kit::literal;

constexpr Vec2 kPanelSize{300, 372};
constexpr float kBarWidth = 262;

AudioSource& addSound(Object& holder, const std::string& name) {
    return holder.add<AudioSource>(assets::sound("Sounds/career/" + name));
}

void addTitle(Object& body, AfterGameScript& result) {
    const Place cup = place::top({0, 58}, {88, 88});
    const Place ribbon = place::top({}, {262, 48});
    Object& won = addRect(body, "Won");
    addTrophy(won, cup);
    kit::ribbon(won, "Ribbon", literal(), ribbon);
    soundWhenShown(won, "Sounds/career/victory");

    Object& lost = addRect(body, "Lost");
    kit::picture(lost, "Cup", "Career/cup-plain", cup).object().setLocalEuler({0, 0, 8});
    kit::ribbon(lost, "Ribbon", literal(), ribbon, kit::kGrey);
    soundWhenShown(lost, "Sounds/career/defeat");
    result.playButtonLife = kit::icon(lost, "Heart", "broken-heart", place::bottom({88, 112}, {46, 46})).object();
    // Both outcomes are built and then hidden, so that showing one of them later is what sets off
    // its sound.
    won.setActive(false);
    lost.setActive(false);
    result.wonArt = won;
    result.lostArt = lost;

    // One title and one number serve both outcomes. They are added to the body after the art,
    // which leaves the ribbons' own texts empty and puts these over them.
    result.levelCompletedText = kit::title(body, "Title", literal(), place::top({0, 1}, {244, 44}), 24);
    result.levelIntText = kit::title(body, "Number", literal(), place::top({0, 70}, {50, 30}), 23);
}

/// Swells as it lights, in a puff of sparks.
Image& addStar(Object& body, int index) {
    const bool middle = index == 1;
    // `side` is -1, 0 or 1, which puts the stars at x -80, 0 and 80 and tilts the outer two by 12
    // degrees in opposite directions. The middle one is larger and higher.
    const auto side = static_cast<float>(index - 1);
    const Place where = place::top({side * 80, middle ? -74 : -88}, Vec2{middle ? 88.0F : 70.0F});
    // Added before the star, so the sparks come out from behind it. With a rate of 0 there is a
    // single burst of 14 and no steady stream.
    auto& sparks = addRect(body, "Sparks", place::top(where.position, {}))
                       .add<ParticleView>(ParticleSettings{.rate = 0,
                                                           .burst = 14,
                                                           .life = {0.5F, 0.9F},
                                                           .speed = {120, 230},
                                                           .size = {12, 24},
                                                           .spin = {-200, 200},
                                                           .spread = 180,
                                                           .drag = 3,
                                                           .colors = {kit::kGold.top, kWhite}},
                                          assets::texture("Kit/sparkle"));
    sparks.object().setActive(false);
    Image& star = kit::icon(body, "Star", "star-off", where);
    star.object().setLocalEuler({0, 0, -12 * side});
    // The sparks are switched on at 0.1, the moment the star reaches its largest size of 1.7 and
    // begins to settle.
    kit::addClip(star.object(), AnimationClip{"Light"}
                                    .scale({{0, 1}, {0.1F, 1.7F, Ease::OutQuad}, {0.5F, 1, Ease::OutBounce}})
                                    .event(0.1F, guarded(sparks, [&sparks] { sparks.object().setActive(true); })));
    return star;
}

Image& addChest(Object& body, int index) {
    // The bar is centred and `kBarWidth` wide, so this turns a mark into an offset from the
    // middle: a mark of 0.75 gives 0.25 * 262 = 65.5. The chest then stands under its own mark.
    const Place where = place::top({(kResultBarMarks.at(index) - 0.5F) * kBarWidth, -196}, {70, 64});
    Object& light = kit::glow(body, place::top(where.position, {116, 104})).object();
    light.setActive(false);
    Image& chest = kit::picture(body, "Chest", "Career/chest-closed", where);
    // Dimmed while unearned. The chest's clip restores the full colour and lights the glow behind
    // it at 0.1.
    chest.color = Color::hex(0x8E9CC4);
    kit::addClip(chest.object(), kit::punch().event(0.1F, guarded(chest, [&chest, &light] {
                                                        chest.color = kWhite;
                                                        light.setActive(true);
                                                    })));
    return chest;
}

void addPointsBar(Object& body, AfterGameScript& result) {
    result.barFiller = kit::bar(body, "Bar", place::top({0, -144}, {kBarWidth, 24}));
    result.barFiller->fillAmount = 0;
    Object& track = *result.barFiller->object().parent();
    // The marks are anchored at a fraction of the track's width, so the values must lie between 0
    // and 1. `addChest` reads the same table, which keeps marks and chests in line.
    for (const float mark : kResultBarMarks)
        kit::shape(track, "Mark", place::at({mark, 0}, {0, -3}, {3, 10}), kit::kMist, kit::kRound);
    result.pointsText = kit::title(track, "Points", literal("0"), place::fill(), 17);
}

// Hides a button until the result calls for it, at which point the pop-in plays. The pop-out is
// attached beside it and isn't started here.
Object& addEndButton(Button& button) {
    kit::playWhenShown(button.object(), kit::popIn()).addClip(kit::popOut());
    button.object().setActive(false);
    return button.object();
}

void addButtons(Object& body, AfterGameScript& result, VideoAds& videos) {
    // Home, Collect and Replay are all created at this one spot, so a row of two has to be laid
    // out when they are shown.
    const Place where = place::bottom({0, 46}, {130, 54});
    Button& home = kit::button(body, "Home", "Result.Home", where, kit::kBlue);
    Button& collect = kit::button(body, "Collect", "Button.Collect", where);
    Button& replay = kit::blankButton(body, "Replay", where, kit::kBlue);
    kit::title(*replay.face, "Label", "Result.Replay", place::fill(7, 1, 37, 1), 20).style.wraps = false;
    result.buttonHeart = kit::icon(*replay.face, "Heart", "heart", place::right({-21, 0}, {28, 28})).object();
    result.livesCostText = kit::title(*result.buttonHeart, "Cost", literal(), place::fill(0, 2, 0, 0), 14);
    Button& video =
        kit::labelledButton(body, "Double", "play", literal("×2"), place::bottom({88, 110}, {84, 46}), kit::kGold);

    // The flag passed to `LoadNextScene` is what separates leaving from replaying: true for Home
    // and Collect, false for Replay.
    home.onClick(result, &AfterGameScript::LoadNextScene, true);
    collect.onClick(result, &AfterGameScript::LoadNextScene, true);
    replay.onClick(result, &AfterGameScript::LoadNextScene, false);
    // The click starts the video and changes no coins here. Doubling hangs on `onDoubleCoins`,
    // which the ads raise separately.
    video.onClick(videos, &VideoAds::StartMyVideoAd, VideoAds::kDoubleCoins);
    videos.onDoubleCoins.subscribe(result, &AfterGameScript::DoCollectx2);
    // The list runs Home, Replay, Collect, Double, which isn't the order of creation. Inserting a
    // button shifts the positions after it.
    result.finalButtons = {addEndButton(home), addEndButton(replay), addEndButton(collect), addEndButton(video)};
}

} // namespace

RewardFlight& addRewardFlight(Object& holder) {
    auto& flights = holder.add<RewardFlight>();
    flights.coinIcon = rewardIcon(kit::Currency::Coins);
    flights.heartIcon = rewardIcon(kit::Currency::Hearts);
    // Each slot has a source of its own with the same chime, so coins that land close together
    // needn't share one.
    for (auto& sound : flights.coinSounds) sound = holder.add<AudioSource>(chimeOf(kit::Currency::Coins));
    flights.heartSound = holder.add<AudioSource>(chimeOf(kit::Currency::Hearts));
    return flights;
}

AfterGameScript& addResultWindow(const LevelStage& stage) {
    Object& root = addRect(stage.canvas, "Result");
    // Hidden before anything is added, so the entry clip below waits for the window to be shown.
    root.setActive(false);
    // Makes the backdrop take the clicks, so that the controls of the level behind it can't be
    // pressed.
    kit::backdrop(root).raycastTarget = true;
    Object& body = kit::panel(root, "Panel", place::centre({0, -48}, kPanelSize)).object();
    kit::playWhenShown(root, AnimationClip{"AfterGameIn"}
                                 .track({{0, 0}, {0.25F, 1}}, setAlpha)
                                 .on("Panel")
                                 .scale({{0, 0.6F}, {0.4F, 1, Ease::OutBack}}))
        .addClip(AnimationClip{"AfterGameOut"}.on("Panel").scale({{0, 1}, {0.3F, 0, Ease::InBack}}));

    auto& result = root.add<AfterGameScript>();
    result.lvlManager = stage.level;
    result.flights = addRewardFlight(root);
    result.countSound = addSound(root, "count");
    // Counting has no fixed length, so this sound repeats until it is stopped. The star and chest
    // sounds aren't set to loop.
    result.countSound->loop = true;
    result.starSound = addSound(root, "star");
    result.chestSound = addSound(root, "chest");
    result.AudioToStop = stage.pitch.crowd;
    result.gameCamera = stage.pitch.cameras._cameraMain->require<Camera>();
    result.topBar = stage.economy.bar.root.require<Animation>();
    result.topBarCoin = stage.economy.bar.coinTarget;
    result.LifeTopBar = stage.economy.bar.heartTarget;

    addTitle(body, result);
    addPointsBar(body, result);
    // Star and chest share the index: entry `i` of both arrays belongs to the same step of the
    // bar.
    for (int i = 0; i < kMaxStars; ++i) {
        result.star.at(i) = addStar(body, i);
        result.chest.at(i) = addChest(body, i);
    }
    result.starOn = assets::texture("Icons/star");
    result.chestOn = assets::texture("Career/chest-open");
    result.totalCoinsAmountText = kit::counter(body, "Coins", "coin", place::bottom({-48, 111}, {166, 42}));
    // The coin picture sits beside the counter's text, under the same parent, and is looked up by
    // its name "Icon".
    result.finalCoin = result.totalCoinsAmountText->object().parent()->find("Icon");
    addButtons(body, result, stage.economy.videoAds);
    // Confetti hangs on the winning art and is hidden along with it. `addTitle` must have run, as
    // it sets `wonArt`.
    addConfetti(*result.wonArt);

    RouletteScript& wheel = addPrizeWheel(root, stage.economy);
    // The end buttons wait for the wheel when it is used, so `addButtons` has to fill
    // `finalButtons` before a spin can finish.
    wheel.onDone = guarded(result, [&result] { result.showEndButtons(); });
    // The wheel is activated first and then spun, as its object may still be hidden when the
    // result asks for it.
    result.spinWheel = guarded(wheel, [&wheel] {
        wheel.object().setActive(true);
        wheel.SpinFirst();
    });
    return result;
}

} // namespace tc
