/*
 * Keeps the season in memory and in one database row, and turns it when somebody asks after its
 * end, with no timer. The mutex guards the season in memory.
 */
#include "server/backend/Seasons.h"

#include "server/backend/Database.h"

namespace tc {

Seasons::Seasons(Database& database, const ServerOptions& options)
    : database_(database), calendar_(options.calendar), length_(options.seasonSeconds) {
    database_.write([this](Sql& sql) {
        for (const auto& [number, endsAt] : sql.rows<int, std::int64_t>("SELECT number, ends_at FROM season")) {
            season_ = {number, endsAt};
        }
    });
}

Season Seasons::current() {
    const std::scoped_lock lock{mutex_};
    const std::int64_t now = calendar_();
    if (!season_) {
        begin({0, now + length_});
    } else if (now >= season_->endsAt) {
        // Seasons that nobody asked in are skipped. With a length of 100, an end at 1000 and now
        // 1250, turns are 1 + 250 / 100 = 3, and the new end is 1300.
        const std::int64_t turns = 1 + (now - season_->endsAt) / length_;
        begin({season_->number + static_cast<int>(turns), season_->endsAt + turns * length_});
    }
    return *season_;
}

Season Seasons::turnNow() {
    current();
    // Locked only after `current()`, which takes the same mutex itself and makes sure that there
    // is a season.
    const std::scoped_lock lock{mutex_};
    begin({season_->number + 1, calendar_() + length_});
    return *season_;
}

// The caller holds the mutex. The row is written first, so a write that throws leaves the season
// in memory unchanged.
void Seasons::begin(Season season) {
    database_.write([season](Sql& sql) {
        sql.run("REPLACE INTO season (rowid, number, ends_at) VALUES (1, ?, ?)", season.number, season.endsAt);
    });
    season_ = season;
}

} // namespace tc
