// The player backend: accounts, cloud records, season statistics and leaderboards.
// Calls reach the server in the order they were made. Wrap callbacks in `guarded`.
#pragma once

#include "platform/backend/Answers.h"
#include "platform/backend/SecretFile.h"

namespace tc {

class HttpClient;

class Backend {
public:
    Backend(HttpClient& server, SecretFile deviceIdFile, std::string firstDeviceId);

    /// 64 random hex digits. It is the device's login, so never log it or show more than its beginning.
    const std::string& deviceId();
    /// 64 hex digits that name this device where others see it, worked out from `deviceId` but giving none of it away.
    std::string publicDeviceId() { return publicDigest(deviceId()); }
    /// Whether a login has succeeded. A later one that fails leaves it in place.
    bool isLoggedIn() const { return !sessionToken_.empty(); }

    // Both make the account if there is none. Calls made after the answer reach that account.
    void loginWithDevice(OnAnswer<LoginResult> onLogin, OnError onError);
    void loginWithSocial(const std::string& socialToken, OnAnswer<LoginResult> onLogin, OnError onError);

    // Without a login, all that follow fail with `kNotLoggedIn`.

    /// Fails with `kAccountAlreadyLinked` or `kLinkedToAnotherAccount` where they apply.
    void linkSocial(const std::string& socialToken, OnDone onDone, OnError onError);
    void linkDevice(OnDone onDone = {}, OnError onError = {});
    void setDisplayName(const std::string& name, OnDone onDone = {}, OnError onError = {});

    /// `key` is `kSaveRecord` or `kDataRecord`. Uploads never overtake each other, and a normal quit waits for the
    /// last.
    void updateUserData(const std::string& key, std::string text, OnDone onDone, OnError onError);

    void updateStatistic(const std::string& name, int value, OnDone onDone, OnError onError);
    void playerScoreUp(const call::PlayerScoreUp& result, OnDone onDone, OnError onError);

    void getLeaderboard(const call::GetLeaderboard& query, OnAnswer<Leaderboard> onBoard, OnError onError);
    void getLeaderboardAroundPlayer(const call::GetLeaderboardAroundPlayer& query, OnAnswer<Leaderboard> onBoard,
                                    OnError onError);

    void claimSeasonReward(const call::ClaimSeasonReward& claim, OnAnswer<SeasonRewardClaim> onAnswer, OnError onError);

private:
    OnAnswer<LoginResult> keepingSession(OnAnswer<LoginResult> onLogin);

    HttpClient& server_;
    SecretFile deviceIdFile_;
    std::string firstDeviceId_;
    std::string deviceId_;
    std::string sessionToken_;
    int uploads_ = 0;
};

Backend& backend();

} // namespace tc
