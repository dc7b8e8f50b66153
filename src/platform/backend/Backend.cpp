/*
 * Turns each backend call into a request to the server and hands the reply to one of two
 * callbacks, through expect or expectDone. The two logins travel without a session token and keep
 * the one they receive in sessionToken_; the other calls send it along, so a login has to be
 * answered before they can speak for a player. The device id is found or made at first need and
 * then held in memory.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/ServerCall.h"

namespace tc {

Backend::Backend(HttpClient& server, SecretFile deviceIdFile, std::string firstDeviceId)
    : server_(server), deviceIdFile_(std::move(deviceIdFile)), firstDeviceId_(std::move(firstDeviceId)) {}

// The id in the file comes first, then the one given at construction, then a random one. An id
// that was not in the file is written to it, so that the next start logs in with the same one.
const std::string& Backend::deviceId() {
    if (deviceId_.empty()) deviceId_ = deviceIdFile_.read().value_or("");
    if (deviceId_.empty()) {
        deviceId_ = firstDeviceId_.empty() ? randomSecret() : firstDeviceId_;
        deviceIdFile_.write(deviceId_);
    }
    return deviceId_;
}

// Wraps the caller's callback so that the token is in place before it runs and it can make further
// calls at once. The wrapper holds `this`, so the Backend must still exist when the answer
// arrives. A failed login does not come through here and leaves the earlier token as it was.
OnAnswer<LoginResult> Backend::keepingSession(OnAnswer<LoginResult> onLogin) {
    return [this, onLogin = std::move(onLogin)](const LoginResult& login) {
        sessionToken_ = login.sessionToken;
        if (onLogin) onLogin(login);
    };
}

void Backend::loginWithDevice(OnAnswer<LoginResult> onLogin, OnError onError) {
    server_.send(requestFor(call::LoginWithDevice{deviceId()}),
                 expect(keepingSession(std::move(onLogin)), std::move(onError)));
}

void Backend::loginWithSocial(const std::string& socialToken, OnAnswer<LoginResult> onLogin, OnError onError) {
    server_.send(requestFor(call::LoginWithSocial{socialToken}),
                 expect(keepingSession(std::move(onLogin)), std::move(onError)));
}

void Backend::linkSocial(const std::string& socialToken, OnDone onDone, OnError onError) {
    server_.send(requestFor(call::LinkSocial{socialToken}, sessionToken_),
                 expectDone(std::move(onDone), std::move(onError)));
}

void Backend::linkDevice(OnDone onDone, OnError onError) {
    // The token names the account and the device id what is to be linked to it, so this belongs
    // after a login, such as a social one on a new device.
    server_.send(requestFor(call::LinkDevice{deviceId()}, sessionToken_),
                 expectDone(std::move(onDone), std::move(onError)));
}

void Backend::setDisplayName(const std::string& name, OnDone onDone, OnError onError) {
    server_.send(requestFor(call::SetDisplayName{name}, sessionToken_),
                 expectDone(std::move(onDone), std::move(onError)));
}

void Backend::updateUserData(const std::string& key, std::string text, OnDone onDone, OnError onError) {
    // The number rises with each upload from this object, whatever the key. The subject joins
    // token and key, so a waiting upload gives way only to a newer one of the same key and
    // session.
    HttpRequest request = requestFor(call::UpdateUserData{{{key, std::move(text)}}, ++uploads_}, sessionToken_);
    // Of several copies that queue up behind a slow line, only the newest needs to travel.
    request.subject = sessionToken_ + key;
    server_.send(std::move(request), expectDone(std::move(onDone), std::move(onError)));
}

void Backend::updateStatistic(const std::string& name, int value, OnDone onDone, OnError onError) {
    server_.send(requestFor(call::UpdateStatistic{name, value}, sessionToken_),
                 expectDone(std::move(onDone), std::move(onError)));
}

void Backend::playerScoreUp(const call::PlayerScoreUp& result, OnDone onDone, OnError onError) {
    server_.send(requestFor(result, sessionToken_), expectDone(std::move(onDone), std::move(onError)));
}

void Backend::getLeaderboard(const call::GetLeaderboard& query, OnAnswer<Leaderboard> onBoard, OnError onError) {
    // expect passes on a decoded Leaderboard, where expectDone above reports success without a
    // value.
    server_.send(requestFor(query, sessionToken_), expect(std::move(onBoard), std::move(onError)));
}

void Backend::getLeaderboardAroundPlayer(const call::GetLeaderboardAroundPlayer& query, OnAnswer<Leaderboard> onBoard,
                                         OnError onError) {
    server_.send(requestFor(query, sessionToken_), expect(std::move(onBoard), std::move(onError)));
}

void Backend::claimSeasonReward(const call::ClaimSeasonReward& claim, OnAnswer<SeasonRewardClaim> onAnswer,
                                OnError onError) {
    // The token is taken when the call is made, so a login answered later does not change a
    // request already sent.
    server_.send(requestFor(claim, sessionToken_), expect(std::move(onAnswer), std::move(onError)));
}

} // namespace tc
