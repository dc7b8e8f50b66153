/*
 * Opens the connection and lends out its prepared statements, each kept for the life of the `Sql`.
 * SQLite's own locking of the connection is off, so two threads must not share one.
 */
#include "server/backend/Sql.h"

#include <sqlite3.h>

namespace tc {

namespace {

constexpr int kBusyMilliseconds = 5000;

} // namespace

bool isDamage(const std::exception& problem) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&problem);
    return failure && (failure->getErrorCode() == SQLITE_CORRUPT || failure->getErrorCode() == SQLITE_NOTADB);
}

Sql::Sql(const std::string& file)
    : connection_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, kBusyMilliseconds) {}

SQLite::Statement& Sql::prepared(Text text) {
    // The key is the literal's address, not its text; equal texts at two addresses are merely
    // prepared twice.
    SQLite::Statement& statement = statements_.try_emplace(text.chars, connection_, text.chars).first->second;
    // Ends the statement's last run, even one that failed; unlike `reset`, it does not throw that
    // old error again.
    statement.tryReset();
    return statement;
}

} // namespace tc
