/*
 * Builds the scrolling career map and ties it to one LevelSystem, whose references, checkpoint
 * data and onSetUp event the parts share. addCareerMap creates that system first, then fills the
 * scrolled content with scenery, summit, flags, buttons and path, and last adds the side buttons
 * and the hearts hint to the root, where they don't scroll. The marks and the summit's buttons
 * start hidden; when onSetUp brings the next level, the callbacks place the marks, open the summit
 * and scroll the view. giftSpots needs the finished map, as it looks up a part of it by name.
 */
#include "scenes/career/CareerMap.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Polyline.h"
#include "game/career/LevelSystem.h"
#include "game/career/map/MapDecorations.h"
#include "game/career/map/TrainingScript.h"
#include "game/career/map/TravelItem.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/Followers.h"
#include "game/home/menus/ScrollMapPosition.h"
#include "platform/Settings.h"
#include "scenes/career/MapLayout.h"
#include "scenes/career/MapScenery.h"
#include "scenes/kit/Kit.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;

/// How far the bottom panel and, at the top, the balances and the star bar reach over the map, with half a level
/// button and a little air.
constexpr float kBottomCover = 150;
constexpr float kTopCover = 124;

// Both lines read the same parent of level buttons, so the band and the dots follow one route. The
// band is added first because the 3.6 wide dots have to show on top of its 19.
void addPath(Object& path, Object& buttons) {
    const auto addLine = [&](std::string name, Color color, float width) -> Polyline& {
        auto& line = addRect(path, std::move(name), map::at({}, {})).add<Polyline>();
        line.color = color;
        line.width = width;
        line.object().add<LineCreator>().LevelsParent = buttons;
        return line;
    };
    // The legs overlap only under the buttons, so the band can let the lawn through.
    addLine("Band", Color::hex(0x07301C, 0.42F), 19);
    addLine("Dots", kWhite, 3.6F).dotSpacing = 10;
}

// Builds the button in its locked state: the number is hidden and taps are off. A cup level's cup
// is a child of Stars, not of Top, so it doesn't pulse with Top and disappears whenever Stars is
// hidden. Its offset counts from Stars: -29 + 82 puts it 53 above the button's centre.
Object& addLevelButton(Object& buttons, LevelSystem& levels, int level) {
    Object& root = addRect(buttons, fmt::format("Level ({})", level), map::at(map::levelSpot(level), {56, 56}));
    Object& top = kit::picture(root, "Top", "Career/button-locked", place::centre({0, -2}, {60, 60})).object();
    Text& number = kit::title(top, "Number", literal(), place::centre({-0.5F, 2}, {38, 30}), 21);
    number.style.wraps = false;
    number.object().setActive(false);
    Object& stars = kit::picture(root, "Stars", "", place::centre({0, -29}, {62, 28})).object();
    if (level % kLevelsPerCup == 0) kit::picture(stars, "Cup", "Career/cup-plain", place::centre({0, 82}, {62, 62}));

    // The clip finds its target by name, so the child must stay "Top". It starts and ends at 1.08,
    // which lets it loop without a jump.
    kit::addClip(root, AnimationClip{"Pulse"}
                           .on("Top")
                           .scale({{0, 1.08F}, {0.55F, 1.18F, Ease::InOutSine}, {1.1F, 1.08F, Ease::InOutSine}})
                           .looping());
    Button& button = kit::makeTappable(root).onClick(levels, &LevelSystem::SendData, level);
    button.sound = nullptr;
    button.interactable = false;
    // White leaves the picture's own colours, so a locked button isn't dimmed on top of its locked
    // picture.
    button.disabledTint = kWhite;
    return root;
}

void addCheckpoints(Object& content, LevelSystem& levels) {
    Object& flags = addRect(content, "Checkpoints");
    for (int level = 1; level <= kLevelsPerStage; level += kLevelsPerCheckpoint) {
        Object& flag =
            addRect(flags, fmt::format("CheckPoint ({})", level), map::at(map::besideLevel(level), {40, 46}));
        kit::picture(flag, "Stars", "", place::bottom({-5, -5}, {38, 17}));
        kit::picture(flag, "Flag", "Career/checkpoint-locked", place::fill());
        // One entry goes into each of the two lists per flag, so that the same index means the
        // same flag in both. Adding to one list alone would shift the pairs.
        levels.references.checkpointsTransforms.emplace_back(flag);
        levels.checkPointData.push_back({.CheckPointInt = level});
    }
}

/// A pool of light under the level to play next, and a ball that bounces on it.
void addNextLevelMarks(Object& under, Object& over, LevelSystem& levels) {
    // The light goes into the path's object, which lies under the buttons; the ball goes into the
    // content after the buttons, and so over them.
    Object& light = addRect(under, "Light", map::at({}, {}));
    kit::glow(light, place::centre({}, {150, 150}), Color::hex(0xFFF6C8));
    kit::rays(light, place::centre({}, {130, 130}), kWhite);
    Object& marker = addRect(over, "Marker", map::at({}, {}));
    // The clip moves the ball inside the marker, while LerpAnim moves the marker itself, so bounce
    // and hop don't overwrite each other. Height returns to 39 and the spin ends on a full turn,
    // so the loop has no seam.
    kit::playWhenShown(
        kit::icon(marker, "Ball", "ball", place::centre({}, {26, 26})).object(),
        AnimationClip{"Bounce"}
            .position({{0, {0, 39, 0}}, {0.55F, {0, 60, 0}, Ease::OutQuad}, {1.1F, {0, 39, 0}, Ease::InQuad}})
            .spin({{0, 0}, {1.1F, -360}})
            .looping());
    // The ball hops over to a level that opens while the map is up.
    Object& spot = addRect(over, "NextSpot", map::at({}, {}));
    auto& hop = marker.add<LerpAnim>();
    hop.PosToLerp = spot;
    hop.Speed = 6;
    light.setActive(false);
    marker.setActive(false);
    levels.onSetUp.subscribe(light, [&light, &marker, &spot](int next) {
        // Past the stage's last level there is no button to mark, and levelSpot isn't asked for
        // one.
        if (next > kLevelsPerStage) return;
        rectOf(light).setAnchoredPosition(map::levelSpot(next));
        rectOf(spot).setAnchoredPosition(map::levelSpot(next));
        // A hidden ball is put straight on the level. A visible one stays put while the spot moves
        // ahead, and LerpAnim carries it over.
        if (!marker.activeSelf()) rectOf(marker).setAnchoredPosition(map::levelSpot(next));
        light.setActive(true);
        // On a cup level the light shows without the ball. As the ball is then hidden, it starts
        // directly at its place when a later level shows it again.
        marker.setActive(next % kLevelsPerCup != 0);
    });
}

/// Beyond the last stand: the stage's trophy, and the way on to the next stage.
void addSummit(Object& content, LevelSystem& levels) {
    Object& summit = addRect(content, "Summit", map::at({0, map::pitchStart(kCupsPerStage) + 110}, {300, 240}));
    kit::rays(summit, place::centre({0, 10}, {300, 300}));
    kit::picture(summit, "Laurel", "Career/laurel", place::centre({0, -2}, {220, 110}));
    kit::picture(summit, "Trophy", "Career/cup-gold", place::centre({0, 10}, {130, 130}));
    auto& fragments = summit.add<TrophyFragments>();
    for (int i = 0; i < kCupsPerStage; ++i) {
        // The stars fan out from the top of a circle of radius 96, 15 degrees apart. The middle
        // one, at 0, sits at (0, 96); the next to the right, at 15 degrees, at about (24.8, 92.7).
        // The integer division centres the fan only for an odd number of cups.
        const int fromMiddle = i - kCupsPerStage / 2;
        const float angle = static_cast<float>(fromMiddle) * 15 * kDegToRad;
        Image& part = kit::icon(summit, "Fragment", "star",
                                place::centre(Vec2{std::sin(angle), std::cos(angle)} * 96.0F, {20, 20}));
        part.setEnabled(false);
        fragments.Parts.emplace_back(part);
    }

    Button& travel = kit::labelledButton(summit, "Travel", "plane", "Stage.Travel", place::centre({0, -92}, {150, 44}));
    travel.interactable = false;
    travel.onClick([] { TravelItem::GoToStage(1); });
    Text& needed = kit::counter(summit, "Needed", "star", place::centre({0, -92}, {160, 46}));
    // kit::counter returns the text, so the gate goes on its parent, and hiding the gate's object
    // hides the whole counter with its icon and lock.
    auto& gate = needed.object().parent()->add<StarsReqForNextStage>();
    gate.reqstars = kLevelsPerStage - 1;
    gate.MyText = needed;
    gate.MyButton = travel;
    gate.Lock = kit::icon(gate.object(), "Lock", "lock", place::topRight({-6, -4}, {26, 26})).object();
    gate.object().setActive(false);
    travel.object().setActive(false);
    levels.onSetUp.subscribe(gate, [&gate, &travel](int next) {
        // As in the list of stages, the way opens with the last tournament.
        const bool leadsOn = DataSaver::instance->currentStage == 0 && next >= kLevelsPerStage;
        // Showing the button doesn't make it tappable: it was built with interactable off, and the
        // gate holds it as MyButton.
        travel.object().setActive(leadsOn);
        gate.object().setActive(leadsOn);
    });
}

// The buttons hang from the top right corner of the root. Callers pass y in steps of 60, from -78
// down to -318, which leaves room for the caption under a 47 high button.
Button& addSideButton(Object& map, std::string name, std::string_view icon, const kit::Caption& caption, float y,
                      Gradient tone) {
    Button& button = kit::iconButton(map, std::move(name), icon, place::topRight({-33, y}, {44, 47}), tone);
    kit::title(button.object(), "Caption", caption, place::bottom({0, -3}, {64, 14}), 10.5F).style.wraps = false;
    return button;
}

void addSideButtons(Object& map) {
    Button& training = addSideButton(map, "Training", "boot", "Map.Training", -78, kit::kBlue);
    training.onClick(training.object().add<TrainingScript>(), &TrainingScript::SendData);

    Button& challenges = addSideButton(map, "Challenges", "target", "Map.Challenges", -138, kit::kGold);
    challenges.onClick([] { scenes().load("Home + ChallengeMode"); });
    // The challenges open once the first levels have taught the kick.
    constexpr int kChallengesFromLevel = 4;
    // The locker is a child of the button and fills it. Shade and Lock start inactive beneath the
    // object that carries LockerScript.
    Object& locker = addRect(challenges.object(), "Locker", place::fill());
    locker.add<LockerScript>().UnlockLevel = kChallengesFromLevel;
    kit::shape(locker, "Shade", place::fill(0, 0, 0, 0), Color::hex(0x0B1B3A, 0.55F), 12).object().setActive(false);
    kit::icon(locker, "Lock", "lock", place::centre({0, 2}, {28, 28})).object().setActive(false);
}

void addDeveloperButtons(Object& map, LevelSystem& levels) {
    if (!settings().developer) return;
    addSideButton(map, "Testing", "gear", kit::literal("Benches"), -198, kit::kGrey)
        .onClick(&LevelSystem::LoadTestingLevel);
    addSideButton(map, "PassAll", "crown", kit::literal("Pass all"), -258, kit::kGrey)
        .onClick(levels, &LevelSystem::PassAllLevels);
    addSideButton(map, "CarouselAd", "video", kit::literal("Carousel"), -318, kit::kGrey)
        .onClick(&LevelSystem::ShowCarruselAd);
}

Object& addHeartsHint(Object& map) {
    Object& hint =
        kit::well(map, "HeartsHint", place::bottom({0, 86}, {240, 36})).outlined(kit::kRed.top, 1.5F).object();
    kit::playWhenShown(kit::icon(hint, "Heart", "broken-heart", place::left({21, 0}, {26, 26})).object(),
                       kit::wiggle());
    kit::sentence(hint, "Text", "Map.NoHearts", place::fill(40, 2, 12, 2), 12);
    hint.setActive(false);
    return hint;
}

void setSprites(LevelSystem::References& references) {
    references.upPartNormal = assets::texture("Career/button-normal");
    references.upPartGold = assets::texture("Career/button-gold");
    references.upPartSelected = assets::texture("Career/button-selected");
    references.goldCup = assets::texture("Career/cup-gold");
    references.NormalUp = assets::texture("Career/checkpoint-open");
    // The number of stars is the index, from 0 up to and including kMaxStars, so downPartStars
    // needs kMaxStars + 1 places; at() throws if it has fewer.
    for (int stars = 0; stars <= kMaxStars; ++stars)
        references.downPartStars.at(stars) = assets::texture(fmt::format("Career/stars-{}", stars));
}

} // namespace

LevelSystem& addCareerMap(Object& canvas) {
    Object& root = addRect(canvas, "Levels");
    auto& levels = root.add<LevelSystem>();
    levels.references.clickSound = root.add<AudioSource>(assets::sound("Sounds/click"));
    setSprites(levels.references);

    ScrollView& view = kit::scrollView(root, "Map", place::fill(), kVertical, map::kLength);
    view.setNormalizedPosition(0);
    Object& content = view.content->object();
    content.add<ScrollMapPosition>();
    addMapLawns(content);
    // Created ahead of the buttons so that it lies beneath them, but filled by addPath only after
    // they exist.
    Object& path = addRect(content, "Path");
    addMapStands(content);
    addSummit(content, levels);
    addCheckpoints(content, levels);
    addRect(content, "Gifts");

    Object& buttons = addRect(content, "Buttons");
    // An empty entry takes index 0, so a level's number is its index. Without it, the callback
    // below would scroll to the wrong button.
    levels.references.levelTransforms.emplace_back();
    for (int level = 1; level <= kLevelsPerStage; ++level)
        levels.references.levelTransforms.emplace_back(addLevelButton(buttons, levels, level));
    addPath(path, buttons);
    addNextLevelMarks(path, content, levels);
    // With the whole stage passed, next can be kLevelsPerStage + 1, which has no button; the min
    // then picks the last one. A saved position is moved just as far as the covers require, while
    // a first visit centres the button.
    levels.onSetUp.subscribe(view, [&view, &levels](int next) {
        const Object& button = *levels.references.levelTransforms.at(std::min(next, kLevelsPerStage));
        // Back from a level the map is where it was, which may leave the next level under the star bar or the
        // bottom panel.
        ScrollMapPosition::saved ? view.bringIntoView(button, kBottomCover, kTopCover) : view.centreOn(button);
    });

    addSideButtons(root);
    addDeveloperButtons(root, levels);
    levels.references.LifeFloatingItem = addHeartsHint(root);
    return levels;
}

// The path must match the names given in addCareerMap. Levels with 0 diamonds get no spot. Each
// call adds new holders under Gifts, so a second call would double them.
std::vector<GiftSpot> giftSpots(LevelSystem& levels) {
    const Ref<Object> gifts = levels.object().find("Map/Content/Gifts");
    std::vector<GiftSpot> spots;
    for (int level = 1; level <= kLevelsPerStage; ++level) {
        const int diamonds = levels.levelData.at(level).giftDiamonds;
        if (diamonds == 0) continue;
        spots.push_back({level, diamonds,
                         addRect(*gifts, fmt::format("Gift ({})", level), map::at(map::besideLevel(level), {44, 44}))});
    }
    return spots;
}

} // namespace tc
