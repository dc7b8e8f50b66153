/*
 * Builds two scrolling lists, one with a row for each entry of the mission table and one with a
 * card for each stage. The code lays out the parts and hands them to the scripts on the rows,
 * `SingleMissionScript` and `TravelItem`, through their fields. The mission rows share one touch
 * blocker, one `RewardFlight` and the coin of the top bar, so those are set as each row is made.
 */
#include "scenes/career/CareerLists.h"

#include "game/career/Missions.h"
#include "game/career/level/RewardFlight.h"
#include "game/career/map/TravelItem.h"
#include "game/career/missions/SingleMissionScript.h"
#include "scenes/career/LevelParts.h"
#include "scenes/kit/Kit.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;

// Both the height a row is laid out with and the height its closing clip starts from, so that the
// clip begins without a jump.
constexpr float kMissionHeight = 78;
constexpr float kRowGap = 6;
/// Over every window.
constexpr int kBlockerOrder = 40;

Text& addBarLabel(Scrollbar& bar) {
    return kit::title(bar.object(), "Count", literal(), place::fill(0, -2, 0, -2), 12);
}

void addMissionClips(Object& row, SingleMissionScript& script) {
    kit::addClip(row, AnimationClip{"CloseMission"}
                          .scale({{0, 1}, {0.25F, 0, Ease::InBack}})
                          .track({{0.2F, kMissionHeight}, {0.55F, -kRowGap, Ease::InOutSine}},
                                 [](Object& object, float height) {
                                     // The height ends at -6 and not at 0, which makes up for the
                                     // column's gap of 6. The rows below are then already in place
                                     // when this one is switched off.
                                     rectOf(object).setSizeDelta({0, height});
                                 })
                          .event(0.55F, guarded(row, [&row] { row.setActive(false); })));
    // Nothing moves before 0.55 s, the length of the closing clip. At that moment the script sets
    // up its mission, and the row swells to 1.05 and settles at 1 by 0.9 s.
    kit::addClip(row, AnimationClip{"OpenMission"}
                          .scale({{0.55F, 1}, {0.68F, 1.05F, Ease::OutQuad}, {0.9F, 1, Ease::OutBack}})
                          .event(0.55F, guarded(script, [&script] { script.InitializeMission(); })));
}

SingleMissionScript& addMissionRow(Object& rows, int number, const Mission& mission) {
    Object& row = addRect(rows, fmt::format("Mission {}", number), place::band(1, 0, kMissionHeight));
    auto& script = row.add<SingleMissionScript>();
    script.MaxInt = mission.target;
    script.Reward = mission.reward;

    Object& card = kit::card(row, "Card", place::fill()).object();
    Object& badge = kit::well(card, "Kind", place::left({31, 0}, {48, 48})).object();
    kit::icon(badge, "Icon", mission.icon, place::fill(8));
    script.Title =
        kit::title(card, "Title", literal(), place::fill(62, 54, 90, 6), 15).aligned(Align::Start).colored(kit::kGold);
    script.Details = kit::sentence(card, "Details", literal(), place::fill(62, 26, 86, 23), 12).aligned(Align::Start);
    // The bar spans the card less 154, moved 15 to the left: 77 - 15 = 62 stays free on the left,
    // in line with the title, and 77 + 15 = 92 on the right.
    script.LoadingBar = kit::progressBar(card, "Progress", {{0, 0}, {1, 0}, {-15, 16}, {-154, 16}}, kit::kGreen);
    script.CounterText = addBarLabel(*script.LoadingBar);
    script.CoinsText = kit::counter(card, "Reward", "coin", place::topRight({-45, -19}, {76, 26}));
    // The counter hands back only its text, so the coin is found by name beside it. This rests on
    // the counter calling that child "Icon".
    script.sourceCoin = script.CoinsText->object().parent()->find("Icon");
    script.Lock = kit::icon(row, "Lock", "lock", place::bottomRight({-45, 24}, {28, 28})).object();

    Object& offer = addRect(row, "Offer", place::bottomRight({-45, 23}, {78, 36}));
    // The offer lies over the same corner as the lock, so it starts hidden.
    offer.setActive(false);
    kit::addClip(offer, kit::popIn());
    script.CollectButt = kit::button(offer, "Collect", "Button.Collect", place::fill(), kit::kGold)
                             .onClick(script, &SingleMissionScript::CollectClick);
    kit::labelOf(*script.CollectButt).style.wraps = false;
    addMissionClips(row, script);
    return script;
}

// Places an icon and its bar at the same height `y`, measured from the card's top. The bar starts
// at 93 + 18 = 111 from the left, clear of the icon, which ends at 96 + 11 = 107.
Scrollbar& addStageBar(Object& content, const char* name, std::string_view icon, float y, Gradient tone) {
    kit::icon(content, "Icon", icon, place::topLeft({96, y}, {22, 22}));
    return kit::progressBar(content, name, {{0, 1}, {1, 1}, {18, y}, {-186, 17}}, tone);
}

/// A stage's card: its ground under the floodlights, its crest over the ground's edge, and below them how far the
/// player has come, or what opens it.
TravelItem& addStageRow(Object& rows, int stage) {
    constexpr float kBanner = 74;
    // Only the object's name counts from 1. The first card is "Stage 1", but its text is
    // "Stage.Name0" and its crest "Career/stage-0".
    Object& card = kit::card(rows, fmt::format("Stage {}", stage + 1), place::band(1, 0, 164)).object();
    auto& item = card.add<TravelItem>();
    // The insets run left, bottom, right, top. The lower one is 164 - 6 - 74 = 84, which with 6
    // above leaves the picture its 74.
    Image& ground = kit::picture(card, "Ground", "Kit/backdrop", place::fill(6, 164 - 6 - kBanner, 6, 6));
    ground.fit = Image::Fit::Cover;
    kit::shape(ground.object(), "Dusk", place::fill(), Gradient{kit::kInk.withAlpha(0), kit::kInk.withAlpha(0.7F)});
    kit::title(card, "Name", fmt::format("Stage.Name{}", stage), place::fill(104, 164 - 6 - kBanner, 10, 44), 20)
        .aligned(Align::Start);
    kit::picture(card, "Crest", fmt::format("Career/stage-{}", stage), place::left({52, -4}, {84, 94}));

    Object& open = addRect(card, "Open");
    // The open and the locked contents share the lower part of the card, so one of them has to be
    // off. A card starts out locked, and the item is given both.
    open.setActive(false);
    item.content = open;
    item.cupsBar = addStageBar(open, "Cups", "trophy", -104, kit::kGreen);
    item.starsBar = addStageBar(open, "Stars", "star", -132, kit::kGold);
    item.cupsText = addBarLabel(*item.cupsBar);
    item.starsText = addBarLabel(*item.starsBar);
    item.goButton = kit::button(open, "Go", "Stage.Go", place::bottomRight({-37, 37}, {58, 48}));

    Object& locked = addRect(card, "Locked");
    item.contentLocked = locked;
    kit::icon(locked, "Lock", "lock", place::bottomRight({-30, 38}, {34, 34}));
    kit::sentence(locked, "Text", "Stage.Locked", place::fill(104, 10, 54, 90), 12)
        .aligned(Align::Start)
        .colored(kit::kMist);
    return item;
}

} // namespace

void addMissionList(Object& content, Object& topBarCoin) {
    // The blocker has a canvas of its own and is no child of `content`, so it can cover what lies
    // outside the list.
    Object& blocker = addRect(kit::canvas(world(), "MissionBlocker", kBlockerOrder), "Blocker");
    catchTouches(blocker).bleed = Bleed::Screen;
    blocker.setActive(false);

    ScrollView& list = kit::list(content, "Missions", place::fill(), LayoutGroup::Flow::Column, kRowGap);
    kit::addClip(list.object(), AnimationClip{"MoveUp"}.track({{0, 0}, {0.5F, 1}}, [](Object& object, float pull) {
        auto& view = object.require<ScrollView>();
        // Each step starts from where the list is now, not from where it was at first. From 0, a
        // pull of 0.5 gives 0.5, and a following pull of 0.75 gives 0.875; a pull of 1 lands on 1
        // wherever the list was.
        view.setNormalizedPosition(lerp(view.normalizedPosition(), 1, pull));
    }));

    auto& initializer = list.object().add<MissionInitializer>();
    initializer.allDone = kit::sentence(content, "AllDone", "Missions.AllDone", place::fill(40), 16).object();
    // The flights go on the blocker's canvas and not on the blocker, which is switched off at this
    // point.
    RewardFlight& flights = addRewardFlight(*blocker.parent());
    for (const Mission& mission : missionTable()) {
        // Taken before the row joins `missions`, so numbers start at 1: with two rows there, the
        // next is 3.
        const int number = static_cast<int>(initializer.missions.size()) + 1;
        SingleMissionScript& row = addMissionRow(list.content->object(), number, mission);
        row.finalCoin = topBarCoin;
        row.flights = flights;
        row.touchBlocker = blocker;
        initializer.missions.emplace_back(row);
    }
}

void addStageList(Object& content, const std::function<void()>& close) {
    Object& rows = kit::list(content, "Stages", place::fill(), LayoutGroup::Flow::Column, kRowGap).content->object();
    // The cards share one `close`, joined to each item's `onStay` here because `addStageRow` knows
    // nothing of the window around it.
    for (int stage = 0; stage < kStageCount; ++stage) addStageRow(rows, stage).onStay.subscribe(content, close);
}

} // namespace tc
