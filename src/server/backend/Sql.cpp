#include "server/backend/Sql.h"

namespace tc {

namespace {

constexpr int kBusyMilliseconds = 5000;

} // namespace

Sql::Sql(const std::string& file)
    : connection_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, kBusyMilliseconds) {}

SQLite::Statement& Sql::prepared(Text text) {
    SQLite::Statement& statement = statements_.try_emplace(text.chars, connection_, text.chars).first->second;
    statement.tryReset();
    return statement;
}

} // namespace tc
