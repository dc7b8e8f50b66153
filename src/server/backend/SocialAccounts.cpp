/*
 * Signs people up and in by name and password, and keeps their tokens and friends. A sign-in
 * yields a token, of which only the hash is stored; `authenticate` turns it back into the
 * account's id for later calls. Names are looked up by their folded form or their own spelling,
 * and the exact match goes first. Friendship has two sides: each account must have named the
 * other.
 */
#include "server/backend/SocialAccounts.h"

#include "protocol/Names.h"
#include "server/backend/Database.h"
#include "server/backend/Folding.h"
#include "server/backend/Refusal.h"
#include "server/backend/Secrets.h"

namespace tc::social_accounts {

namespace {

/// A further sign-in ends the account's oldest.
constexpr int kTokensKept = 16;

/// The name under which it is looked up, so that two who look alike are one.
std::string requireName(const std::string& name) {
    require(isValidName(name) && hasVisibleLetter(name), BackendError::kBadName,
            "A name is 1 to 25 letters, at least one of them visible, with no control characters");
    return foldedName(name);
}

/// A name from before names were folded keeps its own spelling, should its folded form be another's.
constexpr const char* kAccountNamed = "SELECT id, password_hash FROM social_accounts WHERE folded = ?1 OR name = ?2"
                                      " ORDER BY name = ?2 DESC LIMIT 1";

// Needs to run inside a write. The plain token exists only in the answer, so it cannot be read
// from the database again.
SocialSession openSession(Sql& sql, RowId account) {
    SocialSession session{std::to_string(account), newToken()};
    sql.run("INSERT INTO social_tokens (hash, account) VALUES (?, ?)", hashSecret(session.token), account);
    // Skips the 16 newest and deletes the next. After a 17th sign-in that is the oldest; with 16
    // or fewer the inner query finds nothing and no row goes. One deletion is enough, as each
    // sign-in adds one token.
    sql.run("DELETE FROM social_tokens"
            " WHERE id = (SELECT id FROM social_tokens WHERE account = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
            account, kTokensKept);
    return session;
}

} // namespace

SocialSession signUp(Database& database, const call::SocialSignUp& request) {
    const std::string folded = requireName(request.name);
    require(isValidPassword(request.password), BackendError::kBadPassword, "A password is 8 to 128 bytes");
    const std::string hash = hashPassword(request.password);

    SocialSession session;
    database.write([&](Sql& sql) {
        // A clash of the name or of its folded form makes the count 0 instead of throwing. As test
        // and insert are one statement, two sign-ups for one name cannot both succeed.
        const int made = sql.run("INSERT OR IGNORE INTO social_accounts (name, folded, password_hash) VALUES (?, ?, ?)",
                                 request.name, folded, hash);
        require(made == 1, BackendError::kNameTaken, "That name is taken");
        // The id must be taken before the session inserts its token, since that insert changes
        // what `lastInserted` answers.
        session = openSession(sql, sql.lastInserted());
    });
    return session;
}

SocialSession signIn(Database& database, const call::SocialSignIn& request) {
    const std::string folded = requireName(request.name);
    std::vector<std::tuple<RowId, std::string>> found;
    // The row is copied out, so the read is over before the slow password check starts.
    database.read([&](Sql& sql) { found = sql.rows<RowId, std::string>(kAccountNamed, folded, request.name); });
    // The test for an empty result must come first, as `front()` needs a row.
    require(!found.empty() && passwordMatches(request.password, std::get<std::string>(found.front())),
            BackendError::kWrongPassword, "The name or the password is wrong");

    SocialSession session;
    database.write([&](Sql& sql) { session = openSession(sql, std::get<RowId>(found.front())); });
    return session;
}

RowId authenticate(Sql& sql, std::string_view token) {
    const auto account = sql.value<RowId>("SELECT account FROM social_tokens WHERE hash = ?", hashSecret(token));
    require(account.has_value(), BackendError::kNotLoggedIn, "This call needs the token of a social sign-in");
    return *account;
}

void signOut(Sql& sql, std::string_view token) {
    // Called for its refusal: an unknown token throws instead of deleting nothing in silence. The
    // account's other tokens stay valid.
    authenticate(sql, token);
    sql.run("DELETE FROM social_tokens WHERE hash = ?", hashSecret(token));
}

SocialProfile profile(Sql& sql, RowId account) {
    return {std::to_string(account),
            sql.value<std::string>("SELECT name FROM social_accounts WHERE id = ?", account).value_or("")};
}

SocialFriends friends(Sql& sql, RowId account) {
    SocialFriends found;
    // If 1 has named 2, there is a row (1, 2), but neither sees the other here until 2 names 1 and
    // adds (2, 1).
    for (const auto& [other] : sql.rows<RowId>("SELECT mine.named FROM friends mine JOIN friends theirs"
                                               " ON theirs.account = mine.named AND theirs.named = mine.account"
                                               " WHERE mine.account = ? ORDER BY mine.named LIMIT 1000",
                                               account)) {
        found.data.push_back(profile(sql, other));
    }
    return found;
}

void befriend(Sql& sql, RowId account, const std::string& name) {
    const std::string folded = requireName(name);
    // The account itself is left out, so nobody can befriend himself, and a name that matches both
    // himself and another finds the other.
    const auto other = sql.value<RowId>(
        "SELECT id FROM social_accounts WHERE (folded = ?1 OR name = ?2) AND id != ?3 ORDER BY name = ?2 DESC LIMIT 1",
        folded, name, account);
    require(other.has_value(), BackendError::kBadName, "Nobody else has that name");
    // Naming somebody twice changes nothing.
    sql.run("INSERT OR IGNORE INTO friends (account, named) VALUES (?, ?)", account, *other);
}

std::optional<std::string> nameShownTo(Sql& sql, RowId account, RowId shown) {
    // One's own account needs no query, and could not be found by it, as `befriend` makes no row
    // from an account to itself.
    const bool friends =
        shown == account || sql.value<RowId>("SELECT mine.named FROM friends mine JOIN friends theirs"
                                             " ON theirs.account = mine.named AND theirs.named = mine.account"
                                             " WHERE mine.account = ? AND mine.named = ?",
                                             account, shown)
                                .has_value();
    if (!friends) return std::nullopt;
    return sql.value<std::string>("SELECT name FROM social_accounts WHERE id = ?", shown);
}

} // namespace tc::social_accounts
