/*
 * Finds or makes the player behind a device or a social account, opens sessions for him and stores
 * what he uploads. Everything works on the `Sql` that it is given and opens no transaction itself,
 * so the steps of one call stand or fall together only if the caller runs them in one. Rules are
 * enforced by throwing, sometimes after a statement has already changed rows, and rely on that
 * transaction to undo them.
 */
#include "server/backend/Players.h"

#include "protocol/Names.h"
#include "server/backend/Folding.h"
#include "server/backend/Refusal.h"
#include "server/backend/Secrets.h"
#include "server/backend/Statistics.h"

#include <fmt/core.h>

namespace tc::players {

namespace {

/// A further login ends the player's oldest session.
constexpr int kSessionsKept = 16;

// The tables hold only hashes, and devices are found by comparing them, so the same identifier
// must hash the same way each time.
std::string hashDevice(const std::string& deviceId) {
    require(isValidSecret(deviceId), BackendError::kBadRequest, "A device identifier is 64 lowercase hex digits");
    return hashSecret(deviceId);
}

std::optional<RowId> ownerOfDevice(Sql& sql, const std::string& hash) {
    return sql.value<RowId>("SELECT player FROM devices WHERE hash = ?", hash);
}

std::optional<RowId> ownerOfSocialAccount(Sql& sql, RowId account) {
    return sql.value<RowId>("SELECT id FROM players WHERE social = ?", account);
}

RowId create(Sql& sql) {
    sql.run("INSERT INTO players DEFAULT VALUES");
    return sql.lastInserted();
}

std::string openSession(Sql& sql, RowId player) {
    std::string token = newToken();
    sql.run("INSERT INTO sessions (hash, player) VALUES (?, ?)", hashSecret(token), player);
    // Newest first, offset 16 is the seventeenth session; with fewer there is none and nothing is
    // deleted. One row goes per login, which suffices because each login adds one.
    sql.run(
        "DELETE FROM sessions WHERE id = (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
        player, kSessionsKept);
    return token;
}

} // namespace

// Sixteen uppercase hex digits, padded with zeros: player 255 is "00000000000000FF".
std::string publicId(RowId player) { return fmt::format("{:016X}", player); }

RowId ofDevice(Sql& sql, const std::string& deviceId, const std::function<void()>& beforeMaking) {
    if (const auto owner = ownerOfDevice(sql, hashDevice(deviceId))) return *owner;
    // May throw to forbid a new player, so it has to come before the first insert.
    beforeMaking();
    const RowId player = create(sql);
    linkDevice(sql, player, deviceId);
    return player;
}

RowId ofSocialAccount(Sql& sql, RowId account) {
    if (const auto owner = ownerOfSocialAccount(sql, account)) return *owner;
    const RowId player = create(sql);
    linkSocialAccount(sql, player, account);
    return player;
}

LoginResult logIn(Sql& sql, RowId player, int season) {
    LoginResult login{.playerId = publicId(player),
                      .sessionToken = openSession(sql, player),
                      .displayName = displayName(sql, player),
                      .statistics = statistics::ofPlayer(sql, player, season)};

    // Last season's stay in the profile, so that a reward which was interrupted can still be paid.
    login.profileStatistics = login.statistics;
    for (Statistic& each : statistics::ofPlayer(sql, player, season - 1)) {
        login.profileStatistics.push_back(std::move(each));
    }
    for (auto& [key, text] :
         sql.rows<std::string, std::string>("SELECT key, text FROM records WHERE player = ?", player)) {
        login.userData.emplace(std::move(key), std::move(text));
    }
    return login;
}

// Hashes the token and looks for that hash, as the token itself was given out at login and never
// stored.
Session authenticate(Sql& sql, std::string_view token) {
    const auto found = sql.rows<RowId, RowId>("SELECT id, player FROM sessions WHERE hash = ?", hashSecret(token));
    require(!found.empty(), BackendError::kNotLoggedIn, "This call needs the session token of a login");
    const auto [id, player] = found.front();
    return {id, player};
}

void linkDevice(Sql& sql, RowId player, const std::string& deviceId) {
    const std::string hash = hashDevice(deviceId);
    // A device without an owner counts as this player's own and passes. Linking it again is
    // harmless, since the insert below ignores a row that exists.
    require(ownerOfDevice(sql, hash).value_or(player) == player, BackendError::kLinkedToAnotherAccount,
            "This device belongs to another account");
    sql.run("INSERT OR IGNORE INTO devices (hash, player) VALUES (?, ?)", hash, player);
}

void linkSocialAccount(Sql& sql, RowId player, RowId account) {
    require(ownerOfSocialAccount(sql, account).value_or(player) == player, BackendError::kLinkedToAnotherAccount,
            "This social account belongs to another account");
    // The condition on NULL means that a link is never replaced. Linking the same account a second
    // time passes the check above but changes no row, and so is refused as already linked.
    const int linked = sql.run("UPDATE players SET social = ? WHERE id = ? AND social IS NULL", account, player);
    require(linked == 1, BackendError::kAccountAlreadyLinked, "This account has a social account already");
}

std::string displayName(Sql& sql, RowId player) {
    return sql.value<std::string>("SELECT display_name FROM players WHERE id = ?", player).value_or("");
}

void setDisplayName(Sql& sql, RowId player, const std::string& name) {
    // The order matters: hasVisibleLetter() expects valid UTF-8, so the name's general form is
    // checked first.
    require(isValidName(name) && hasVisibleLetter(name), BackendError::kBadName,
            "A name is 1 to 25 letters, at least one of them visible, with no control characters");
    sql.run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
}

void storeRecords(Sql& sql, Session session, const call::UpdateUserData& upload) {
    const int newest =
        sql.run("UPDATE sessions SET last_upload = ?1 WHERE id = ?2 AND last_upload < ?1", upload.sequence, session.id);
    require(newest == 1, BackendError::kForbidden, "A later upload has arrived already");
    // A bad record throws after earlier ones were written, and the transaction takes those back
    // along with the sequence. Records that the upload leaves out stay as they are.
    for (const auto& [key, text] : upload.data) {
        require(key == kSaveRecord || key == kDataRecord, BackendError::kBadRequest, "The records are Save and Data");
        require(text.size() <= kMaxRecordBytes, BackendError::kTooLarge, "A record is at most 64 KiB");
        sql.run(
            "INSERT INTO records (player, key, text) VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET text = excluded.text",
            session.player, key, text);
    }
}

} // namespace tc::players
