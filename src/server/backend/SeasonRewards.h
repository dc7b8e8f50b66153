// The reward of a place among a season's best players: paid by one device of the account, whichever asks first.
#pragma once

#include "protocol/BackendCalls.h"
#include "server/backend/Seasons.h"
#include "server/backend/Sql.h"

namespace tc::season_rewards {

/// Refuses a season that has not ended, and a player who did not place among its best.
SeasonRewardClaim claim(Sql& sql, RowId player, Season current, const call::ClaimSeasonReward& request);

} // namespace tc::season_rewards
