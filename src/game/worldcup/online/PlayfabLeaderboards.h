// The online ranking: the 32 countries by their season points and the players by theirs, this season, each row with its
// place, name, points and flag, and the player's own row or country lit. A second view tells what the season pays: the
// country cosmetics of places 1 to 3, and the bundle for the best hundred players.
#pragma once

#include "engine/scene/Component.h"
#include "protocol/BackendCalls.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tc {

class Image;
class ScrollView;
class Text;

class PlayfabLeaderboards final : public Component {
public:
    /// Days left in the current season; -1 until known.
    inline static int DaysLeft = -1;

    struct Row {
        Ref<Object> root;
        Ref<Text> place, name, points;
        /// Hidden when the row has no known country.
        Ref<Image> flag;
        /// The player's own.
        Ref<Object> highlight;
    };

    std::vector<Row> rows;
    Ref<Object> LoadingCircle;
    Ref<ScrollView> MyScrollRect;
    /// Between the podium and the places around the player.
    Ref<Object> Separador;
    /// Lights the countries' tab or the players'.
    std::function<void(bool countries)> paintTabs;
    Ref<Text> RestingTimeText, FirstPositionsText, MegapackDataText;
    std::array<Ref<Image>, 3> CountryRewards;
    Ref<Object> LeaderboardsView, RewardsPaises, RewardsIndividual;

    void FillLeadeboardCountries();
    void FillLeadeboardPlayers();
    void OnRewardsButton();
    void ShowDaysLeft();

    /// The team whose name key this is, or -1.
    static int GetTeamKey(std::string_view teamName);
    /// The players' list from the two answers: the podium, then the places around the player that follow it.
    static std::vector<LeaderboardEntry> joinPlayers(std::vector<LeaderboardEntry> podium,
                                                     const std::vector<LeaderboardEntry>& around);

private:
    void awake() override;
    void onEnable() override;

    void CleanTable();
    void selectTab(bool countries);
    bool rewardsShowing() const;
    /// Fills the next row; false when all of them are used.
    Row* nextRow();
    void FillLeadeboardCountriesGivenTheBoard(const Leaderboard& board);
    void FillLeadeboardPlayersGivenTheList(const std::vector<LeaderboardEntry>& players);

    bool countries_ = true;
    std::size_t used_ = 0;
    /// Each request's answers are wanted only while it is the latest.
    std::optional<Lifetime> request_;
};

} // namespace tc
