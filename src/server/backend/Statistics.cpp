/*
 * Keeps points for each owner, season and board, and reads leaderboards from them. Results pass
 * `checkPoints` before `addPoints` writes them, and the database's triggers count the owners of
 * each value, from which `positionOf` finds a place. All rankings use one order, the higher value
 * first and then the lower owner; the queries for rows and for places must agree on it. Owners are
 * players' ids, except on the countries' board, where they are team keys.
 */
#include "server/backend/Statistics.h"

#include "server/backend/Players.h"
#include "server/backend/Refusal.h"

#include <algorithm>
#include <array>

namespace tc::statistics {

namespace {

/// As the database numbers them.
enum Board : int { kScore, kCountry, kCountryScore };
// In the order of `Board`, as an index here is the board's number in the database, both when a
// name is looked up and when one is given back.
constexpr std::array kBoardNames{kScoreStatistic, kCountryStatistic, kCountryScoreStatistic};

constexpr std::array kCupPoints{0, 2, 4, 9, 18, 40};

/// The teams' name keys, which the build copies from the game's table.
constexpr std::array<const char*, kCountryCount> kCountryNames{
#include "CountryNames.inc"
};

/// One statistic in one season.
struct Ranking {
    int season;
    int board;
};

int boardNamed(std::string_view name) {
    const auto* found = std::ranges::find(kBoardNames, name);
    require(found != kBoardNames.end(), BackendError::kBadRequest, "There is no such statistic");
    return static_cast<int>(found - kBoardNames.begin());
}

Ranking rankingAsked(Season current, const auto& request) {
    // Without a version the current season is meant. Past ones may be asked for, as their rows are
    // kept.
    const int season = request.version.value_or(current.number);
    require(season >= 0 && season <= current.number, BackendError::kBadRequest, "There is no such season");
    require(request.count >= 0 && request.count <= kMaxLeaderboardEntries, BackendError::kBadRequest,
            "The count is 0 to 100");
    return {season, boardNamed(request.statistic)};
}

std::optional<int> valueOf(Sql& sql, RowId owner, Ranking ranking) {
    return sql.value<int>("SELECT value FROM statistics WHERE owner = ? AND season = ? AND board = ?", owner,
                          ranking.season, ranking.board);
}

void add(Sql& sql, RowId owner, Ranking ranking, int points) {
    // The first points make the row and later ones are added. SQLite adds in 64 bits, so the cap
    // keeps the sum within an `int`: 2147483640 + 40 is stored as 2147483647.
    sql.run("INSERT INTO statistics (owner, season, board, value) VALUES (?, ?, ?, ?)"
            " ON CONFLICT DO UPDATE SET value = min(value + excluded.value, 2147483647)",
            owner, ranking.season, ranking.board, points);
}

using Rows = std::vector<std::tuple<RowId, int>>;

Rows rowsFrom(Sql& sql, Ranking ranking, int start, int count) {
    return sql.rows<RowId, int>("SELECT owner, value FROM statistics WHERE season = ? AND board = ?"
                                " ORDER BY value DESC, owner LIMIT ? OFFSET ?",
                                ranking.season, ranking.board, count, start);
}

/// Those who stand before this place, the nearest first.
Rows rowsAhead(Sql& sql, Ranking ranking, int value, RowId owner, int count) {
    // Sorted against the board's order, so that the limit keeps the nearest. On a board of owner 5
    // with 40, then 2 and 7 with 18 each, owner 7 gets 2 first and then 5. The caller has to
    // reverse them.
    return sql.rows<RowId, int>(
        "SELECT owner, value FROM statistics WHERE season = ?1 AND board = ?2 AND value = ?3 AND owner < ?4 UNION ALL"
        " SELECT owner, value FROM statistics WHERE season = ?1 AND board = ?2 AND value > ?3"
        " ORDER BY value, owner DESC LIMIT ?5",
        ranking.season, ranking.board, value, owner, count);
}

/// This place and those after it.
Rows rowsOnwards(Sql& sql, Ranking ranking, int value, RowId owner, int count) {
    // Takes exactly what `rowsAhead` leaves, so no row is in both and the first one is the owner's
    // own.
    return sql.rows<RowId, int>(
        "SELECT owner, value FROM statistics WHERE season = ?1 AND board = ?2 AND value = ?3 AND owner >= ?4 UNION ALL"
        " SELECT owner, value FROM statistics WHERE season = ?1 AND board = ?2 AND value < ?3"
        " ORDER BY value DESC, owner LIMIT ?5",
        ranking.season, ranking.board, value, owner, count);
}

int positionOf(Sql& sql, Ranking ranking, int value, RowId owner) {
    // Everybody with more points comes from the tallies; only equals with a lower id are counted
    // one by one. With 5 at 40, and 2 and 7 at 18, owner 7 is at 1 + 1 = 2, counted from 0. The
    // outer query always gives one row, so there is a value to take.
    return *sql.value<int>(
        "SELECT (SELECT ifnull(sum(owners), 0) FROM tallies WHERE season = ?1 AND board = ?2 AND value > ?3) +"
        " (SELECT count(*) FROM statistics WHERE season = ?1 AND board = ?2 AND value = ?3 AND owner < ?4)",
        ranking.season, ranking.board, value, owner);
}

Leaderboard describe(Sql& sql, Season current, Ranking ranking, int position, const Rows& rows) {
    // The reset is the end of the current season, even when the board is of an earlier one.
    Leaderboard board{.version = ranking.season, .nextReset = current.endsAt};
    for (const auto& [owner, value] : rows) {
        LeaderboardEntry& entry = board.entries.emplace_back(LeaderboardEntry{position++, value});
        if (ranking.board == kCountryScore) {
            // The owner is an index into the names here, and `at` throws if it is out of range.
            entry.displayName = kCountryNames.at(owner);
        } else {
            entry.playerId = players::publicId(owner);
            entry.displayName = players::displayName(sql, owner);
            entry.statistics = ofPlayer(sql, owner, ranking.season);
        }
    }
    return board;
}

} // namespace

std::vector<Statistic> ofPlayer(Sql& sql, RowId player, int season) {
    std::vector<Statistic> found;
    for (const auto& [board, value] :
         sql.rows<int, int>("SELECT board, value FROM statistics WHERE owner = ? AND season = ?", player, season)) {
        // A team's key can equal a player's id: the row of team 5 on the countries' board has the
        // same owner as player 5 and is not his.
        if (board != kCountryScore) found.push_back({kBoardNames.at(board), value, season});
    }
    return found;
}

void update(Sql& sql, RowId player, int season, const call::UpdateStatistic& request) {
    const Ranking ranking{season, boardNamed(request.name)};
    if (ranking.board == kCountry) {
        // 0 stands for no country, and the others are the team's key plus one, so the highest
        // value is the count itself.
        require(request.value >= 0 && request.value <= kCountryCount, BackendError::kBadRequest,
                "There is no such country");
    } else {
        // Only a 0 over nothing or over another 0 passes, so the replacing write below cannot wipe
        // out points.
        require(ranking.board == kScore && request.value == 0 && valueOf(sql, player, ranking).value_or(0) == 0,
                BackendError::kForbidden, "Points are won, not set");
    }
    sql.run("INSERT INTO statistics (owner, season, board, value) VALUES (?, ?, ?, ?)"
            " ON CONFLICT DO UPDATE SET value = excluded.value",
            player, season, ranking.board, request.value);
}

void checkPoints(Sql& sql, RowId player, int season, const call::PlayerScoreUp& result) {
    require(std::ranges::count(kCupPoints, result.score) > 0, BackendError::kForbidden, "No cup gives these points");
    require(result.country >= 0 && result.country < kCountryCount, BackendError::kBadRequest,
            "There is no such country");
    // The computer's rival is drawn from the other teams, and its points are what the player's loss gave it.
    const int ownCountry = valueOf(sql, player, {season, kCountry}).value_or(0) - 1;
    // The stored choice is one more than the key: 3 means team 2. With none chosen, the result is
    // -1, which no accepted country equals.
    require(!result.bot || result.country != ownCountry, BackendError::kForbidden,
            "The computer never plays for the player's own country");
}

void addPoints(Sql& sql, RowId player, int season, const call::PlayerScoreUp& result) {
    // Checked again before the first write, so a refused result gives points to nobody.
    checkPoints(sql, player, season, result);
    // A country that has won only friendlies stays off the board, and so off the podium.
    if (result.score > 0) add(sql, result.country, {season, kCountryScore}, result.score);
    // A 0 is added too, which puts the player on the board. Against the computer, only the country
    // named in the result gains.
    if (!result.bot) add(sql, player, {season, kScore}, result.score);
}

std::optional<int> placeOnScore(Sql& sql, RowId player, int season, int leastPoints) {
    const Ranking ranking{season, kScore};
    const std::optional<int> value = valueOf(sql, player, ranking);
    // Returns before the place is counted, which costs more than reading one value.
    if (!value || *value < leastPoints) return std::nullopt;
    return positionOf(sql, ranking, *value, player);
}

Leaderboard leaderboard(Sql& sql, Season current, const call::GetLeaderboard& request) {
    const Ranking ranking = rankingAsked(current, request);
    require(request.start >= 0, BackendError::kBadRequest, "Positions start at 0");
    return describe(sql, current, ranking, request.start, rowsFrom(sql, ranking, request.start, request.count));
}

Leaderboard leaderboardAround(Sql& sql, RowId player, Season current, const call::GetLeaderboardAroundPlayer& request) {
    const Ranking ranking = rankingAsked(current, request);
    require(ranking.board != kCountryScore, BackendError::kBadRequest, "Players are not on the countries' board");
    const std::optional<int> value = valueOf(sql, player, ranking);
    // A player without a value has no place to show others around, so the board comes back empty.
    if (!value || request.count == 0) return describe(sql, current, ranking, 0, {});

    // Half the places go to those ahead, and more where the board ends below the player.
    const Rows onwards = rowsOnwards(sql, ranking, *value, player, request.count);
    // Of 10 places with only 3 rows from the player on, max(5, 10 - 3) = 7 go to those ahead. With
    // all 10 filled, 5 are still asked for and the surplus is cut below.
    const int placesAhead = std::max(request.count / 2, request.count - static_cast<int>(onwards.size()));
    Rows rows = rowsAhead(sql, ranking, *value, player, placesAhead);
    // Counts the rows really found, which near the top are fewer than asked for: at position 2
    // with 2 found, the list starts at 0.
    const int start = positionOf(sql, ranking, *value, player) - static_cast<int>(rows.size());
    std::ranges::reverse(rows);
    rows.insert(rows.end(), onwards.begin(), onwards.end());
    // Cuts from the lower end. Fewer rows than the count stand ahead, so the player himself stays
    // in.
    rows.resize(std::min<std::size_t>(rows.size(), request.count));
    return describe(sql, current, ranking, start, rows);
}

} // namespace tc::statistics
