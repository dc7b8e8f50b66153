/*
 * Brings a database file to version 3 from whichever version it finds. The version is SQLite's
 * `user_version`, which is 0 in a new file. A new file gets the tables of version 1 and then the
 * same two steps that raise an older file, so both end with the same tables. The steps must run in
 * order, and a change of tables needs a further step with the next number.
 */
#include "server/backend/Schema.h"

#include "server/backend/Folding.h"
#include "server/backend/Sql.h"

namespace tc {

namespace {

/// Social names are compared as people read them: each is given its folded form, which only the first of two that
/// fold alike keeps. The other signs in by its own spelling still.
void foldSocialNames(Sql& sql) {
    // The column may be null, and a unique index in SQLite takes many nulls, so names that lose
    // their folded form can stand side by side. The index has to exist before the updates, as it
    // is what makes them conflict.
    sql.script("ALTER TABLE social_accounts ADD COLUMN folded TEXT;"
               "CREATE UNIQUE INDEX social_accounts_by_folded ON social_accounts (folded)");
    // All rows are fetched before the first update, so the loop does not read a table that it is
    // changing. The order by id lets the older account win.
    for (const auto& [id, name] : sql.rows<RowId, std::string>("SELECT id, name FROM social_accounts ORDER BY id")) {
        // If accounts 3 and 8 fold alike, 3 gets the form; the update of 8 breaks the unique
        // index, is ignored, and leaves its `folded` null.
        sql.run("UPDATE OR IGNORE social_accounts SET folded = ? WHERE id = ?", foldedName(name), id);
    }
}

void addSeasonRewards(Sql& sql) {
    sql.script(R"(
        -- Who holds each season's reward for a place on the board.
        CREATE TABLE season_rewards (player INTEGER, season INTEGER, claim TEXT NOT NULL,
                                     PRIMARY KEY (player, season)) WITHOUT ROWID;
        PRAGMA user_version = 3;
    )");
}

} // namespace

void createTables(Sql& sql) {
    // Read once, so the tests below see the version that the file began with. From 1, it folds the
    // names, writes 2, adds the rewards, writes 3 and returns.
    const int version = sql.value<int>("PRAGMA user_version").value_or(0);
    // Thrown before anything is changed, so a newer file stays as it was.
    if (version > 3) throw std::runtime_error{"it was made by a newer server"};
    if (version == 1) {
        foldSocialNames(sql);
        sql.script("PRAGMA user_version = 2");
    }
    if (version == 1 || version == 2) addSeasonRewards(sql);
    if (version >= 1) return;

    // The triggers keep `tallies` in step with `statistics`. When a value goes from 10 to 14, the
    // tally of 10 loses an owner and goes if none is left, and that of 14 gains one. Deletes have
    // no trigger, so code that removes statistics must also mend the tallies.
    sql.script(R"(
        CREATE TABLE players (id INTEGER PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '', social INTEGER UNIQUE);
        CREATE TABLE devices (hash TEXT PRIMARY KEY, player INTEGER NOT NULL) WITHOUT ROWID;
        CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, hash TEXT NOT NULL, player INTEGER NOT NULL,
                               last_upload INTEGER NOT NULL DEFAULT 0);
        CREATE UNIQUE INDEX sessions_by_hash ON sessions (hash);
        CREATE INDEX sessions_by_player ON sessions (player);
        CREATE TABLE records (player INTEGER, key TEXT, text TEXT NOT NULL, PRIMARY KEY (player, key));

        CREATE TABLE season (number INTEGER NOT NULL, ends_at INTEGER NOT NULL);
        -- The owner is a player's id, or a country's key on the countries' board.
        CREATE TABLE statistics (owner INTEGER, season INTEGER, board INTEGER, value INTEGER NOT NULL,
                                 PRIMARY KEY (owner, season, board)) WITHOUT ROWID;
        CREATE INDEX ranking ON statistics (season, board, value DESC, owner);
        -- How many hold each value, so that a place is found without counting everybody ahead.
        CREATE TABLE tallies (season INTEGER, board INTEGER, value INTEGER, owners INTEGER NOT NULL,
                              PRIMARY KEY (season, board, value)) WITHOUT ROWID;
        CREATE TRIGGER tally_new AFTER INSERT ON statistics BEGIN
            INSERT INTO tallies VALUES (new.season, new.board, new.value, 1)
                ON CONFLICT DO UPDATE SET owners = owners + 1;
        END;
        CREATE TRIGGER tally_change AFTER UPDATE ON statistics BEGIN
            UPDATE tallies SET owners = owners - 1 WHERE (season, board, value) = (old.season, old.board, old.value);
            DELETE FROM tallies WHERE (season, board, value, owners) = (old.season, old.board, old.value, 0);
            INSERT INTO tallies VALUES (new.season, new.board, new.value, 1)
                ON CONFLICT DO UPDATE SET owners = owners + 1;
        END;

        CREATE TABLE social_accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
                                      password_hash TEXT NOT NULL);
        CREATE TABLE social_tokens (id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);
        CREATE INDEX social_tokens_by_account ON social_tokens (account);
        CREATE TABLE friends (account INTEGER, named INTEGER, PRIMARY KEY (account, named)) WITHOUT ROWID;

        PRAGMA user_version = 1;
    )");
    // The table is still empty here, so this only adds the column and its index.
    foldSocialNames(sql);
    addSeasonRewards(sql);
}

} // namespace tc
