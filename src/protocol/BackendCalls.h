// The player backend's calls, as the game and the server both know them. Each is a POST of one JSON object to the
// call's `kPath`, answered by its `Answer` or by a `BackendError`. docs/server.md shows them on the wire.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

constexpr const char* kScoreStatistic = "Score";
constexpr const char* kCountryScoreStatistic = "CountryScore";
/// The player's team key plus 1; 0 is no team.
constexpr const char* kCountryStatistic = "CountryKeyPerPlayer";

constexpr const char* kSaveRecord = "Save";
constexpr const char* kDataRecord = "Data";

constexpr int kCountryCount = 32;
constexpr int kMaxLeaderboardEntries = 100;
/// The places of a season's "Score" board that earn its reward, and the least points that do.
constexpr int kSeasonRewardPlaces = 100;
constexpr int kSeasonRewardLeastPoints = 100;
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
constexpr std::size_t kMaxRequestBytes = 128 * 1024;
/// What a call's body holds at most, unless the call says otherwise with its own `kMaxBytes`: a few lines of JSON.
constexpr std::size_t kMaxCallBytes = 2048;

struct BackendError {
    enum Code : int {
        // Found by the client.
        kUnreachable = 1,
        kBadAnswer = 2,
        kInsecure = 3,
        // Sent by the server.
        kBadRequest = 1000,
        kNotLoggedIn = 1001,
        kForbidden = 1002,
        kBadName = 1003,
        kTooLarge = 1004,
        kTooSlow = 1005,
        kUnknownCall = 1006,
        kUnavailable = 1007,
        /// The account has a social identity already.
        kAccountAlreadyLinked = 1011,
        /// The identity belongs to another account.
        kLinkedToAnotherAccount = 1012,
        kNameTaken = 1020,
        kWrongPassword = 1021,
        kBadPassword = 1022,
    };

    int code = kBadRequest;
    /// One readable line, for the log.
    std::string report;
};

struct Statistic {
    std::string name;
    int value = 0;
    /// The season in which it was written.
    int version = 0;

    bool operator==(const Statistic&) const = default;
};

using UserRecords = std::map<std::string, std::string>;

/// The answer of a call that has nothing to tell.
struct Acknowledged {};

struct LoginResult {
    std::string playerId;
    std::string sessionToken;
    /// Empty until one is set.
    std::string displayName;
    /// This season's.
    std::vector<Statistic> statistics;
    /// This season's, and then last season's.
    std::vector<Statistic> profileStatistics;
    UserRecords userData;
};

struct LeaderboardEntry {
    /// From 0.
    int position = 0;
    int value = 0;
    /// Empty for a country.
    std::string playerId;
    /// A country's is its team's name key.
    std::string displayName;
    /// The player's, of the board's season.
    std::vector<Statistic> statistics;
};

struct Leaderboard {
    /// The season that the entries belong to.
    int version = 0;
    /// When the current season ends: seconds since 1970, UTC.
    std::int64_t nextReset = 0;
    std::vector<LeaderboardEntry> entries;
};

struct SocialProfile {
    std::string id;
    std::string firstName;
};

struct SocialSession {
    std::string userId;
    std::string token;
};

struct SocialFriends {
    std::vector<SocialProfile> data;
};

struct SeasonRewardClaim {
    /// The reward is the asker's to pay.
    bool granted = false;
};

namespace call {

// Logins create the account when there is none.

struct LoginWithDevice {
    static constexpr const char* kPath = "/v1/login/device";
    using Answer = LoginResult;
    std::string deviceId;
};

struct LoginWithSocial {
    static constexpr const char* kPath = "/v1/login/social";
    using Answer = LoginResult;
    std::string socialToken;
};

// These carry the session token of a login.

struct LinkDevice {
    static constexpr const char* kPath = "/v1/link/device";
    using Answer = Acknowledged;
    std::string deviceId;
};

struct LinkSocial {
    static constexpr const char* kPath = "/v1/link/social";
    using Answer = Acknowledged;
    std::string socialToken;
};

struct SetDisplayName {
    static constexpr const char* kPath = "/v1/display-name";
    using Answer = Acknowledged;
    std::string displayName;
};

struct UpdateUserData {
    static constexpr const char* kPath = "/v1/user-data";
    static constexpr std::size_t kMaxBytes = kMaxRequestBytes;
    using Answer = Acknowledged;
    UserRecords data;
    /// Rises with each upload of a session, so that one which was held up cannot undo a later one.
    int sequence = 0;
};

struct UpdateStatistic {
    static constexpr const char* kPath = "/v1/statistic";
    using Answer = Acknowledged;
    std::string name;
    int value = 0;
};

struct GetLeaderboard {
    static constexpr const char* kPath = "/v1/leaderboard";
    using Answer = Leaderboard;
    std::string statistic;
    int start = 0;
    int count = 0;
    /// None for the current season.
    std::optional<int> version = {};
};

/// The player is in the middle where the board allows. No entries when he is not on it.
struct GetLeaderboardAroundPlayer {
    static constexpr const char* kPath = "/v1/leaderboard/around";
    using Answer = Leaderboard;
    std::string statistic;
    int count = 0;
    std::optional<int> version = {};
};

/// A won cup's points go to the country, and to the player unless the computer rival won them.
struct PlayerScoreUp {
    static constexpr const char* kPath = "/v1/script/PlayerScoreUp";
    using Answer = Acknowledged;
    int score = 0;
    int country = 0;
    bool bot = false;
};

/// The reward of a past season's place among the best, once per account. The first claim holds it: asked again with
/// the same `claim`, as after a game closed before the answer came, it is granted again; any other is refused.
struct ClaimSeasonReward {
    static constexpr const char* kPath = "/v1/season-reward";
    using Answer = SeasonRewardClaim;
    /// The season whose board the player placed on.
    int season = 0;
    /// 64 hex digits that the device keeps.
    std::string claim;
};

// Social accounts. All but the first two carry the token of a sign-in.

struct SocialSignUp {
    static constexpr const char* kPath = "/v1/social/sign-up";
    using Answer = SocialSession;
    std::string name;
    std::string password;
};

struct SocialSignIn {
    static constexpr const char* kPath = "/v1/social/sign-in";
    using Answer = SocialSession;
    std::string name;
    std::string password;
};

struct SocialSignOut {
    static constexpr const char* kPath = "/v1/social/sign-out";
    using Answer = Acknowledged;
};

struct GetSocialProfile {
    static constexpr const char* kPath = "/v1/social/me";
    using Answer = SocialProfile;
};

struct GetSocialFriends {
    static constexpr const char* kPath = "/v1/social/me/friends";
    using Answer = SocialFriends;
};

/// Two accounts are friends once each has named the other.
struct Befriend {
    static constexpr const char* kPath = "/v1/social/befriend";
    using Answer = Acknowledged;
    std::string name;
};

} // namespace call

template <class Call> constexpr std::size_t maxBytesOf() {
    if constexpr (requires { Call::kMaxBytes; }) {
        return Call::kMaxBytes;
    } else {
        return kMaxCallBytes;
    }
}

/// Whether the text nests no deeper than `depth` and holds no more than `values` in all, before any of it is built.
bool isSmallJson(std::string_view text, int depth, int values);

/// For every call, every answer and `BackendError`.
template <class Message> std::string toJson(Message message);
/// None unless the text is JSON with every member that `Message` needs, each of the right kind.
template <class Message> std::optional<Message> fromJson(std::string_view text);

} // namespace tc
