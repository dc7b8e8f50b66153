// Social accounts: a name and a password that reach the same player from any device.
#pragma once

#include "protocol/BackendCalls.h"
#include "server/backend/Sql.h"

namespace tc {

class Database;

namespace social_accounts {

// These two hash the password before they write, so that nobody else waits for it.
SocialSession signUp(Database& database, const call::SocialSignUp& request);
SocialSession signIn(Database& database, const call::SocialSignIn& request);

RowId authenticate(Sql& sql, std::string_view token);
void signOut(Sql& sql, std::string_view token);

SocialProfile profile(Sql& sql, RowId account);
SocialFriends friends(Sql& sql, RowId account);
void befriend(Sql& sql, RowId account, const std::string& name);
/// The name of `shown` if `account` may see its picture: his own, or a friend's. None otherwise.
std::optional<std::string> nameShownTo(Sql& sql, RowId account, RowId shown);

} // namespace social_accounts

} // namespace tc
