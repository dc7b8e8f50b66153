/*
 * Builds the ranking window and the season windows, and wires their parts into two components.
 * addLeaderboards() puts a PlayfabLeaderboards on the window's root, fills it with references to
 * rows, views and texts, and binds the buttons to its methods; what the rows say is left to that
 * component. The table and the two rewards views occupy one area, and of these the table alone
 * starts visible. addSeasonWindows() stores its hidden windows, and the parts to be filled in, in
 * the online panel's component.
 */
#include "scenes/online/Leaderboards.h"

#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PlayfabLeaderboards.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/worldcup/CupLook.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;

constexpr float kRowHeight = 30;
/// Enough for every country, or for the podium and the places around the player.
constexpr int kRows = 36;
constexpr Vec2 kSize{316, 484};
/// The table and the rewards views share this part of the window.
const Place kTableArea = place::fill(10, 70, 10, 86);

// One line of the table, made empty and without its highlight. The name has no width of its own:
// it takes what the place and flag leave on the left (84) and the points on the right (78), on one
// line.
PlayfabLeaderboards::Row addRow(Object& rows, int index) {
    Object& root = addRect(rows, fmt::format("Row{}", index), place::band(1, 0, kRowHeight));
    Object& highlight = kit::shape(root, "Highlight", place::fill(1),
                                   Gradient{kit::kGold.top.withAlpha(0.45F), kit::kGold.bottom.withAlpha(0.3F)}, 8)
                            .object();
    highlight.setActive(false);
    // Added without playing by itself, so the row stands still until code starts the pulse.
    kit::addClip(root, kit::pulse());
    Text& place = kit::title(root, "Place", literal(), place::left({22, 0}, {40, 24}), 15);
    Image& flag = cupLook::flag(root, "Flag", {0, 0.5F}, {62, 0}, 30);
    Text& name = kit::sentence(root, "Name", literal(), place::fill(84, 0, 78, 0), 14).aligned(Align::Start);
    name.style.wraps = false;
    Text& points = kit::title(root, "Points", literal(), place::right({-40, 0}, {72, 24}), 15).colored(kit::kGold);
    points.aligned(Align::End);
    // The order must be that of the fields of Row; place, name and points are texts alike, so a
    // swap would compile and show up in the wrong column.
    return {root, place, name, points, flag, highlight};
}

void addTable(Object& body, PlayfabLeaderboards& board) {
    Object& view = kit::well(body, "Table", kTableArea, 12).object();
    ScrollView& scroll = kit::list(view, "List", place::fill(4), LayoutGroup::Flow::Column, 2);
    Object& rows = scroll.content->object();
    for (int index = 0; index < kRows; ++index) board.rows.push_back(addRow(rows, index));
    // One more item of the list but not one of board.rows, so the layout gives it a slot like a
    // row, at first after the last one.
    Object& separator = addRect(rows, "Separador", place::band(1, 0, 14));
    kit::title(separator, "Dots", literal("· · ·"), place::fill(), 15).colored(kit::kGold);
    board.Separador = separator;
    board.MyScrollRect = scroll;
    board.LeaderboardsView = view;

    // In the view and not in the list, so it neither scrolls nor takes a slot.
    Object& loading = addRect(view, "LoadingCircle", place::centre({}, {64, 64}));
    kit::playWhenShown(kit::icon(loading, "Ball", "ball", place::fill()).object(), kit::pulse());
    board.LoadingCircle = loading;
}

void addCountryRewards(Object& body, PlayfabLeaderboards& board) {
    Object& view = kit::well(body, "RewardsPaises", kTableArea, 12).object();
    // Starts hidden because it lies exactly over the table; the same goes for the other rewards
    // view.
    view.setActive(false);
    kit::sentence(view, "Words", "Ranking.CountryRewards", place::band(1, -36, 48, 14), 14);
    // A podium: the first place stands in the middle and highest, the second 24 units lower on the
    // left, the third 36 lower on the right.
    constexpr std::array<float, 3> kHeights{-178, -202, -214};
    constexpr std::array<float, 3> kAcross{0, -92, 92};
    for (std::size_t at = 0; at < 3; ++at) {
        Object& step =
            kit::card(view, fmt::format("Place{}", at + 1), place::top({kAcross.at(at), kHeights.at(at)}, {84, 104}))
                .object();
        if (at == 0) kit::rays(step, place::top({0, -40}, {130, 130})).object().setSiblingIndex(0);
        // No texture yet: slot 0 holds the picture of the first place, 1 and 2 those of the next.
        board.CountryRewards.at(at) = kit::picture(step, "Reward", "", place::top({0, -42}, {72, 72}));
        kit::title(step, "Place", literal(std::to_string(at + 1)), place::bottom({0, 14}, {40, 26}), 22)
            .colored(at == 0 ? kit::kGold : kit::kBlue);
    }
    board.RewardsPaises = view;
}

void addIndividualRewards(Object& body, PlayfabLeaderboards& board) {
    Object& view = kit::well(body, "RewardsIndividual", kTableArea, 12).object();
    view.setActive(false);
    kit::sentence(view, "Words", "Ranking.IndividualRewards", place::band(1, -36, 48, 14), 14);
    Object& medal = addRect(view, "Medal", place::top({0, -130}, {120, 120}));
    kit::rays(medal, place::fill(-20));
    kit::icon(medal, "Trophy", "trophy", place::fill(10));
    board.FirstPositionsText = kit::title(medal, "Places", literal(), place::centre({0, 22}, {70, 34}), 26);
    Object& bundle = kit::card(view, "Bundle", place::bottom({0, 64}, {220, 110})).object();
    board.MegapackDataText = kit::title(bundle, "Contents", literal(), place::fill(12), 17);
    board.RewardsIndividual = view;
}

} // namespace

void addLeaderboards(MundialOnlineHome& online, Button& open) {
    const kit::Window window = kit::window(online.object(), "PopUpLeaderboards", "Online.Ranking", kSize, kit::kGold);
    auto& board = window.root.add<PlayfabLeaderboards>();
    Object& body = window.body;

    Button& countries = kit::button(body, "Countries", "Ranking.Countries", place::top({-72, -56}, {136, 40}));
    Button& players = kit::button(body, "Players", "Ranking.Players", place::top({72, -56}, {136, 40}));
    countries.onClick(board, &PlayfabLeaderboards::FillLeadeboardCountries);
    players.onClick(board, &PlayfabLeaderboards::FillLeadeboardPlayers);
    // The captured names are references to the buttons themselves, not to locals that end with
    // this function, so the board may call this for as long as the buttons live. One tab is gold
    // while the other is grey.
    board.paintTabs = [&countries, &players](bool countriesLit) {
        kit::setTone(countries, countriesLit ? kit::kGold : kit::kGrey);
        kit::setTone(players, countriesLit ? kit::kGrey : kit::kGold);
    };

    addTable(body, board);
    addCountryRewards(body, board);
    addIndividualRewards(body, board);

    Object& clock = addRect(body, "Clock", place::bottom({-52, 40}, {190, 40}));
    kit::icon(clock, "Stopwatch", "stopwatch", place::left({14, 0}, {26, 26}));
    board.RestingTimeText = kit::sentence(clock, "RestingTimeText", literal(), place::fill(32, 0, 0, 0), 13);
    kit::labelledButton(body, "Rewards", "gift", "Ranking.Rewards", place::bottomRight({-62, 40}, {108, 42}))
        .onClick(board, &PlayfabLeaderboards::OnRewardsButton);
    window.addCloseButton();
    // Setting the root active is enough: its default clip then plays the opening.
    open.onClick(window.root, &Object::setActive, true);
}

void addSeasonWindows(MundialOnlineHome& online) {
    const kit::Window season = kit::window(online.object(), "PopUpNewSeason", "Rewards.NewSeason.Title", {290, 300});
    // The ribbon is already a child of the panel, so the rays are moved to index 0 to lie under it
    // and the rest.
    kit::rays(season.body, place::top({0, -88}, {170, 170})).object().setSiblingIndex(0);
    kit::playWhenShown(kit::icon(season.body, "Trophy", "trophy", place::top({0, -88}, {96, 96})).object(),
                       kit::pulse());
    kit::sentence(season.body, "Words", "Rewards.NewSeason.Body", place::band(0, 104, 76, 18), 14);
    season.closeOn(kit::button(season.body, "Ok", "Button.Ok", place::bottom({0, 42}, {150, 48})));
    online.PopUpNewSeason = season.root;

    const kit::Window country =
        kit::window(online.object(), "PopUpCountryReward", "Rewards.Country.Title", {290, 330}, kit::kGold);
    kit::rays(country.body, place::top({0, -96}, {190, 190})).object().setSiblingIndex(0);
    // The picture and the words are left empty here and kept by the component, so that they can be
    // filled in for the country concerned.
    online.PopUpCountryRewardPicture = kit::picture(country.body, "Reward", "", place::top({0, -96}, {110, 110}));
    kit::playWhenShown(online.PopUpCountryRewardPicture->object(), kit::pulse());
    online.PopUpCountryRewardText = kit::sentence(country.body, "Words", literal(), place::band(0, 108, 70, 18), 14);
    country.closeOn(kit::button(country.body, "Ok", "Button.Ok", place::bottom({0, 42}, {150, 48})));
    online.PopUpCountryReward = country.root;

    const kit::Window player =
        kit::window(online.object(), "PopUpPlayerReward", "Rewards.Individual.Title", {290, 350}, kit::kGold);
    kit::rays(player.body, place::top({0, -84}, {170, 170})).object().setSiblingIndex(0);
    kit::playWhenShown(kit::icon(player.body, "Trophy", "trophy", place::top({0, -84}, {92, 92})).object(),
                       kit::pulse());
    online.PopUpPlayerRewardText = kit::sentence(player.body, "Words", literal(), place::band(0, 136, 120, 16), 14);
    player.closeOn(kit::button(player.body, "Collect", "Button.Ok", place::bottom({0, 42}, {150, 48})));
    online.PopUpPlayerReward = player.root;
}

} // namespace tc
