/*
 * Grants a season's reward to one claim for each player and season. The request is checked first,
 * then the player's place, and only then is the claim stored and compared with the one held.
 */
#include "server/backend/SeasonRewards.h"

#include "protocol/Names.h"
#include "server/backend/Refusal.h"
#include "server/backend/Statistics.h"

namespace tc::season_rewards {

SeasonRewardClaim claim(Sql& sql, RowId player, Season current, const call::ClaimSeasonReward& request) {
    require(isValidSecret(request.claim), BackendError::kBadRequest, "A claim is 64 lowercase hex digits");
    require(request.season >= 0 && request.season < current.number, BackendError::kBadRequest,
            "Only an ended season has rewards");
    // There is no place below the least points. Places count from 0, so with 3 rewarded places the
    // last is 2.
    const std::optional<int> place = statistics::placeOnScore(sql, player, request.season, kSeasonRewardLeastPoints);
    require(place && *place < kSeasonRewardPlaces, BackendError::kForbidden, "The player did not place among the best");

    // The first claim is kept; the transaction makes two that race one after the other.
    sql.run("INSERT INTO season_rewards (player, season, claim) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", player,
            request.season, request.claim);
    // The holder is read back instead of trusting the insert, so a device that repeats its claim
    // is granted again, while another claim gets false.
    const std::optional<std::string> holder = sql.value<std::string>(
        "SELECT claim FROM season_rewards WHERE player = ? AND season = ?", player, request.season);
    return {.granted = holder == request.claim};
}

} // namespace tc::season_rewards
