// Which season it is. Season 0 begins with the first call that asks, and they never run backwards.
// Nothing is wiped at a turn: every statistic is kept under the number of its season.
#pragma once

#include "server/ServerOptions.h"

#include <mutex>
#include <optional>

namespace tc {

class Database;

struct Season {
    int number = 0;
    std::int64_t endsAt = 0;
};

class Seasons {
public:
    Seasons(Database& database, const ServerOptions& options);

    /// Not from inside a write, as a turn is a write itself.
    Season current();
    Season turnNow();

private:
    void begin(Season season);

    Database& database_;
    Calendar calendar_;
    std::int64_t length_;
    std::mutex mutex_;
    std::optional<Season> season_;
};

} // namespace tc
