/*
 * Builds the window that describes a level before play, with one view for normal levels and one
 * for tournaments, and a shared foot with the play button. The parts are made once and stored in a
 * `LevelDetails`. Three handlers on its `onFilled` event then rewrite them from the
 * `LevelSettings` of the level being shown. Closing and starting a level both go through
 * `LevelDetails`, so no handler here loads anything.
 */
#include "scenes/career/LevelPopup.h"

#include "game/career/Cups.h"
#include "game/career/LevelSystem.h"
#include "game/career/map/LevelDetails.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/ScrollMapPosition.h"
#include "scenes/kit/Kit.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;

constexpr Vec2 kPictureSize{264, 116};

Object& addFieldPicture(Object& view) {
    Image& field = kit::picture(view, "Picture", "Career/Modes/field", place::top({0, -92}, kPictureSize));
    field.fit = Image::Fit::Stretch;
    field.brush.radius = 12;
    field.outlined(kit::kInk, 2);
    return field.object();
}

/// What one star needs and what it pays.
Image& addStarCard(Object& view, LevelDetails& popup, int star) {
    // Stars count from 0, so the cards are centred at -90, 0 and 90. At 84 wide they stand 6
    // apart.
    const Place where = place::top({static_cast<float>(star - 1) * 90, -266}, {84, 88});
    Object& card = kit::card(view, fmt::format("Star {}", star + 1), where).object();
    Image& stars =
        kit::picture(card, "Stars", fmt::format("Career/stars-{}", star + 1), place::top({0, -18}, {62, 28}));
    popup.requirementTexts.at(star) = kit::title(card, "Points", literal(), place::band(1, -46, 24, 4), 21);
    popup.rewardTexts.at(star) = kit::counter(card, "Coins", "coin", place::bottom({0, 16}, {70, 22}));
    return stars;
}

// Fills `popup.normalLevel`. The texts and pictures made here start empty or generic and get their
// content when a level is shown.
void addLevelView(Object& body, LevelDetails& popup, const LevelSystem& levels) {
    Object& view = addRect(body, "Level");
    popup.normalLevel = view;
    Object& picture = addFieldPicture(view);
    popup.Icon = kit::picture(picture, "Mode", "", place::fill());
    // The position in this list is the picture's index. "free-kick" stands at both 0 and 2, and
    // dropping the repeat would shift the pictures after it.
    for (const char* mode : {"free-kick", "penalty", "free-kick", "post", "target", "boxes", "hoops", "holes"})
        popup.Icons.push_back(assets::texture(std::string{"Career/Modes/"} + mode));

    Text& limit = kit::counter(picture, "Limit", "boot", place::bottomRight({-38, 19}, {64, 26}));
    Object& wall = kit::well(picture, "Wall", place::bottomLeft({42, 19}, {72, 26})).object();
    kit::title(wall, "Text", "LevelDetails.Wall", place::fill(6, 0, 6, 0), 12).style.wraps = false;
    Text& hint = kit::sentence(view, "Hint", literal(), place::band(1, -202, 32, 18), 13).colored(kit::kMist);

    std::array<Ref<Object>, kMaxStars> ticks;
    for (int star = 0; star < kMaxStars; ++star) {
        // `addStarCard` returns the picture of the stars, whose parent is the card that the tick
        // has to sit on.
        Object& card = *addStarCard(view, popup, star).object().parent();
        ticks.at(star) = kit::picture(card, "Won", "Career/shot-scored", place::topRight({-4, -4}, {19, 19})).object();
    }

    // `ticks` is a local array and must be captured by value. The other captures refer to objects
    // that live on in the window. This handler has no early return for a tournament, so
    // `levelData` needs an entry for its number too.
    popup.onFilled.subscribe(view, [&limit, &wall, &hint, &levels, ticks](const LevelSettings& level) {
        limit.text = std::to_string(level.MaxShots);
        // The counter's icon is reached as the first child beside the text, so this depends on the
        // order in which the counter builds its children.
        limit.object().parent()->child(0).require<Image>().sprite =
            assets::texture(level.IsTimer ? "Icons/stopwatch" : "Icons/boot");
        wall.setActive(level.isWallKick);
        // The mode's value becomes part of the key: 2 gives "LevelDetails.Hint2", the line that
        // the tournament view shows as well. A level without points gets the general hint about
        // areas.
        hint.text = localized(level.IsPoints ? fmt::format("LevelDetails.Hint{}", level.SelectedGameMode)
                                             : "LevelDetails.AreasOnly");
        // With `starsGot` at 2, stars 0 and 1 show their tick and star 2 hides it. Setting both
        // states matters because the same window is filled again for other levels.
        for (int star = 0; star < kMaxStars; ++star)
            ticks.at(star)->setActive(star < levels.levelData.at(level.LevelInt).starsGot);
    });
}

void addTournamentView(Object& body, LevelDetails& popup) {
    Object& view = addRect(body, "Tournament");
    popup.tournamentLevel = view;
    // Must remain the first child of the tournament view: the foot's handler finds it as
    // `child(0)` to tell whether the cup can still be played.
    Object& toPlay = addRect(view, "ToPlay");
    kit::sentence(toPlay, "Hint", "LevelDetails.Hint2", place::band(1, -212, 40, 24)).colored(kit::kMist);
    Text& prize = kit::counter(toPlay, "Prize", "coin", place::top({0, -268}, {150, 44}));
    Object& won = addRect(view, "Won");
    kit::picture(won, "Stars", "Career/stars-3", place::top({0, -240}, {150, 68}));
    kit::sentence(won, "Text", "LevelDetails.CupWon", place::band(1, -306, 44, 24), 17);

    Object& picture = addFieldPicture(view);
    kit::glow(picture, place::centre({}, {190, 130}));
    kit::picture(picture, "Laurel", "Career/laurel", place::centre({0, -6}, {170, 85}));
    kit::picture(picture, "Cup", "Career/cup-gold", place::centre({}, {100, 100}));
    popup.bandera = kit::picture(picture, "Flag", "", place::topLeft({24, -26}, {34, 38}));
    for (int stage = 0; stage < kStageCount; ++stage)
        popup.Banderas.push_back(assets::texture(fmt::format("Career/stage-{}", stage)));

    popup.onFilled.subscribe(view, [&popup, &prize](const LevelSettings& level) {
        // A normal level keeps the title it was given. For a tournament the cup's name replaces
        // the text in the window's title.
        if (!level.Tournament) return;
        popup.LevelNumberText->text = localized(cupOfLevel(level.LevelInt).nameKey);
        prize.text = std::to_string(cupOfLevel(level.LevelInt).reward);
    });
}

void addPlayButton(Object& body, LevelDetails& popup) {
    Object& foot = addRect(body, "Foot");
    Button& play = kit::blankButton(foot, "Play", place::bottom({0, 58}, {210, 56}));
    play.onClick(popup, &LevelDetails::PrepareLevelToLoad);
    kit::title(*play.face, "Label", "Button.Play", place::fill(10, 1, 56, 1), 25);
    Object& heart = kit::icon(*play.face, "Heart", "heart", place::right({-34, 0}, {38, 38})).object();
    popup.CostRewText = kit::title(heart, "Cost", literal(), place::fill(0, 2, 0, 0), 18);
    kit::sentence(foot, "Stake", "LevelDetails.Stake", place::band(0, 16, 24, 14), 10.5F).colored(kit::kMist);
    // The foot shows for a normal level, and for a tournament while "ToPlay" is active. The state
    // is read at the moment of the event, so "ToPlay" has to be switched before `onFilled` is
    // raised.
    popup.onFilled.subscribe(foot, [&foot, &popup](const LevelSettings& level) {
        foot.setActive(!level.Tournament || popup.tournamentLevel->child(0).activeSelf());
    });
}

} // namespace

LevelDetails& addLevelPopup(Object& canvas, LevelSystem& levels) {
    const kit::Window window = kit::window(canvas, "LevelDetails", literal(), {296, 408}, kit::kRed);
    auto& popup = window.root.add<LevelDetails>();
    popup.lvlSys = levels;
    // The lookup runs once, so the map's `ScrollMapPosition` must already exist under the level
    // system's object when the popup is built.
    popup.SaverMap = levels.object().getInChildren<ScrollMapPosition>();
    popup.LevelNumberText = window.title;
    popup.ModeTitle = kit::title(window.body, "Mode", literal(), place::band(1, -171, 28, 16), 23).colored(kit::kGold);
    addLevelView(window.body, popup, levels);
    addTournamentView(window.body, popup);
    addPlayButton(window.body, popup);

    // A closing clip: the window starts to fade at 0.04 and is gone at 0.18, while the panel
    // shrinks to 0.8.
    kit::addClip(window.root, AnimationClip{"LvlDetails"}
                                  .track({{0.04F, 1}, {0.18F, 0}}, setAlpha)
                                  .on("Panel")
                                  .scale({{0, 1}, {0.18F, 0.8F, Ease::InBack}}));
    kit::closeButton(window.body, place::topRight({-8, -6}, {35, 39})).onClick(popup, &LevelDetails::CloseWindow);
    return popup;
}

} // namespace tc
