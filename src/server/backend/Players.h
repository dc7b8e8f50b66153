// Players' accounts: who logs in as whom, their sessions, names and records. What is not allowed throws a `Refusal`.
#pragma once

#include "protocol/BackendCalls.h"
#include "server/backend/Sql.h"

#include <functional>

namespace tc::players {

struct Session {
    RowId id = 0;
    RowId player = 0;
};

/// The identifier that the game sees.
std::string publicId(RowId player);

// Both make the account if there is none; `beforeMaking` may refuse that by throwing.
RowId ofDevice(
    Sql& sql, const std::string& deviceId, const std::function<void()>& beforeMaking = [] {});
RowId ofSocialAccount(Sql& sql, RowId account);

/// Opens a session.
LoginResult logIn(Sql& sql, RowId player, int season);
Session authenticate(Sql& sql, std::string_view token);

void linkDevice(Sql& sql, RowId player, const std::string& deviceId);
void linkSocialAccount(Sql& sql, RowId player, RowId account);

std::string displayName(Sql& sql, RowId player);
void setDisplayName(Sql& sql, RowId player, const std::string& name);
void storeRecords(Sql& sql, Session session, const call::UpdateUserData& upload);

} // namespace tc::players
