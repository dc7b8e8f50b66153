/*
 * Checks accounts, friends, stored records, seasons, rewards and leaderboards by putting calls as
 * JSON to a PlayerBackend that keeps its database in a scratch folder. A login or sign-up yields a
 * token, which later calls carry. The tests use ask() where a call must succeed and outcome()
 * where its error code matters. The backend reads the time from the fixture's clock, so adding to
 * now is enough to let hours or weeks pass, and restart() shows what outlives the backend object.
 */
#include "server/backend/PlayerBackend.h"

#include "client/ScratchFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tc {

namespace {

using namespace call;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWeek = 7 * 24 * 60 * 60;

// Pads the number to 64 hexadecimal digits, so 10 becomes 62 zeros and "0a". A short id such as
// "guessable" is refused as a bad request.
std::string deviceId(int number) { return fmt::format("{:064x}", number); }

class Backend : public testing::Test {
protected:
    // The old backend is destroyed before the new one is built from the same options, so both use
    // the same database file in turn. The clock keeps its value.
    void restart() {
        backend.reset();
        backend.emplace(options);
    }

    // Throws on any status but 200, with the reply as the message, so a bare ask() in a test also
    // checks that the call was accepted.
    template <class Call> typename Call::Answer ask(const std::string& token, const Call& call) {
        const BackendReply reply = backend->answer(Call::kPath, token, toJson(call));
        if (reply.status != 200) throw std::runtime_error{reply.json};
        return fromJson<typename Call::Answer>(reply.json).value();
    }

    /// The error's code, or 0.
    int outcome(const std::string& token, const char* path, const std::string& json) {
        const BackendReply reply = backend->answer(path, token, json);
        return reply.status == 200 ? 0 : fromJson<BackendError>(reply.json).value().code;
    }
    template <class Call> int outcome(const std::string& token, const Call& call) {
        return outcome(token, Call::kPath, toJson(call));
    }

    LoginResult logIn(int device) { return ask("", LoginWithDevice{deviceId(device)}); }
    std::string signUp(const std::string& name) { return ask("", SocialSignUp{name, "a password"}).token; }

    ScratchFolder folder;
    std::int64_t now = 1000;
    // The order of the members matters: the options need the folder's path, and the backend needs
    // the options. The calendar captures the fixture and reads now afresh at each call, so the
    // running backend sees every change to it.
    ServerOptions options{.database = folder.file("db"), .durable = false, .calendar = [this] { return now; }};
    std::optional<PlayerBackend> backend{options};
};

TEST_F(Backend, ASocialAccountLeadsASecondDeviceToTheFirstOnesPlayer) {
    const LoginResult first = logIn(1);
    const LoginResult second = logIn(2);
    const std::string ana = signUp("Ana");
    ask(first.sessionToken, UpdateUserData{{{kSaveRecord, "progress"}}, 1});
    ask(first.sessionToken, LinkSocial{ana});
    // Linking changed the first player alone; device 2 still leads to its own player, who has no
    // records.
    EXPECT_THAT(logIn(2).userData, IsEmpty());

    // 1011 is the answer when the player already has another social account, 1012 when the account
    // or device to be linked already belongs to another player.
    EXPECT_EQ(outcome(first.sessionToken, LinkSocial{signUp("Bea")}), 1011);
    EXPECT_EQ(outcome(second.sessionToken, LinkSocial{ana}), 1012);
    // Names meet as they are read: in any case, in full-width letters, or with a Cyrillic А.
    for (const char* lookalike : {"ANA", "Ａna", "\u0410na"}) {
        EXPECT_EQ(outcome("", SocialSignUp{lookalike, "another one"}), BackendError::kNameTaken) << lookalike;
    }
    EXPECT_EQ(outcome("", SocialSignIn{"Ana", "another one"}), BackendError::kWrongPassword);

    // Switching takes two steps: signing in gives a social token, and logging in with that gives
    // the session token of the linked player.
    const LoginResult switched = ask("", LoginWithSocial{ask("", SocialSignIn{"ana", "a password"}).token});
    EXPECT_EQ(switched.playerId, first.playerId);
    EXPECT_EQ(switched.userData.at(kSaveRecord), "progress");
    EXPECT_EQ(outcome(switched.sessionToken, LinkDevice{deviceId(2)}), 1012);
    ask(switched.sessionToken, LinkDevice{deviceId(3)});
    EXPECT_EQ(logIn(3).playerId, first.playerId);
}

TEST_F(Backend, FriendsAreThoseWhoHaveNamedEachOther) {
    // Ids follow the order of signing up: Ana is 1, Cris 2 and Bea 3. The pictures below are asked
    // for by these ids.
    const std::string ana = signUp("Ana");
    signUp("Cris");
    ask(ana, Befriend{"Cris"});
    const std::string bea = signUp("Bea");
    ask(ana, Befriend{"Bea"});
    ask(bea, Befriend{"Ana"});
    EXPECT_EQ(toJson(ask(ana, GetSocialFriends{})), R"({"data":[{"first_name":"Bea","id":"3"}]})");

    // A picture is seen by its own account and its friends: Cris has not named Ana.
    EXPECT_EQ(backend->picture(ana, "3").contentType, std::string_view{"image/png"});
    EXPECT_EQ(backend->picture(ana, "1").status, 200);
    EXPECT_EQ(backend->picture(ana, "2").status, 403);
    EXPECT_EQ(backend->picture("", "3").status, 401);
    // Nobody has id 9, and the answer is the same 403 as for Cris, who exists but is no friend.
    EXPECT_EQ(backend->picture(ana, "9").status, 403);
}

TEST_F(Backend, EveryCallButALoginNeedsItsOwnKindOfToken) {
    const std::string session = logIn(1).sessionToken;
    const std::string social = signUp("Ana");
    // One body holds the fields of many calls, so the loop can send it to each path. The doubled
    // braces are fmt's way to write a single one.
    const std::string everything = fmt::format(
        R"({{"deviceId":"{}","socialToken":"{}","displayName":"A","data":{{}},"sequence":1,"name":"Score","value":0,
             "statistic":"Score","start":0,"count":1,"score":2,"country":0,"bot":false,"season":0,"claim":"{}"}})",
        deviceId(2), social, deviceId(3));
    for (const std::string& path : backend->paths()) {
        if (path.starts_with("/v1/login") || path == SocialSignUp::kPath || path == SocialSignIn::kPath) continue;
        // No token, a device's id in place of a token, and a real token of the wrong kind: a
        // session for the social paths, a social token for the others.
        for (const std::string& token : {{}, deviceId(1), path.starts_with("/v1/social") ? session : social}) {
            EXPECT_EQ(outcome(token, path.c_str(), everything), BackendError::kNotLoggedIn) << path;
        }
    }
    EXPECT_EQ(outcome("", LoginWithSocial{session}), BackendError::kNotLoggedIn);
}

TEST_F(Backend, ARefusedCallChangesNothing) {
    const std::string token = logIn(1).sessionToken;
    // The quote and the SQL must come back unchanged at the end. The name has 25 characters but 26
    // bytes in UTF-8, while 26 letters are refused below, so the length is counted in characters.
    const std::string name = "Zoë'); DROP TABLE players";
    ask(token, SetDisplayName{name});
    ask(token, UpdateUserData{{{kDataRecord, "kept"}}, 5});
    ask(token, PlayerScoreUp{9, 4});

    // Besides the empty and the overlong name, these hold control characters, a mark that reverses
    // the reading direction, a leading space, or nothing that can be seen: U+3164, for one, counts
    // as a letter but shows as a blank.
    for (const std::string& bad : {{},
                                   {"two\nlines"},
                                   {"a\xC2\x85"},
                                   {"\u202Egnirts"},
                                   {" a"},
                                   std::string(26, 'a'),
                                   {"\u00A0"},
                                   {"\u200B\u200D"},
                                   {"\u0301\u0301"},
                                   {"\u3164"}}) {
        EXPECT_EQ(outcome(token, SetDisplayName{bad}), BackendError::kBadName) << bad;
    }
    // 4294967298 is 2^32 + 2 and would pass as a score of 2 if it were cut to 32 bits. Countries
    // in this call run from 0 to 31, so 32 and -1 lie just outside.
    for (const std::string& json : {{""},
                                    {"[]"},
                                    {R"({"score":2})"},
                                    {R"({"score":2.5,"country":1,"bot":false})"},
                                    {R"({"score":4294967298,"country":1,"bot":false})"},
                                    {R"({"score":2,"country":"1","bot":false})"},
                                    {R"({"score":2,"country":32,"bot":false})"},
                                    {R"({"score":2,"country":-1,"bot":false})"},
                                    std::string(1000, '[')}) {
        EXPECT_EQ(outcome(token, PlayerScoreUp::kPath, json), BackendError::kBadRequest) << json.substr(0, 80);
    }
    EXPECT_EQ(outcome(token, PlayerScoreUp{41, 4}), BackendError::kForbidden);
    EXPECT_EQ(outcome(token, UpdateStatistic{kScoreStatistic, 500}), BackendError::kForbidden);
    // Even zero is refused here, where the player has 9 points. The seasons test sets it with
    // success, as the player has no score yet in the new season.
    EXPECT_EQ(outcome(token, UpdateStatistic{kScoreStatistic, 0}), BackendError::kForbidden);
    EXPECT_EQ(outcome(token, UpdateStatistic{kCountryScoreStatistic, 0}), BackendError::kForbidden);
    EXPECT_EQ(outcome(token, UpdateStatistic{kCountryStatistic, 33}), BackendError::kBadRequest);
    EXPECT_EQ(outcome(token, UpdateUserData{{{kDataRecord, "overtaken"}}, 4}), BackendError::kForbidden);
    // Sequence 6 is newer than the stored 5 and the first record is small, but the second is too
    // large, so neither may be written.
    EXPECT_EQ(outcome(token, UpdateUserData{{{kDataRecord, "half"}, {kSaveRecord, std::string(70'000, 'x')}}, 6}),
              BackendError::kTooLarge);
    EXPECT_EQ(outcome(token, GetLeaderboard{kScoreStatistic, 0, 101}), BackendError::kBadRequest);
    EXPECT_EQ(outcome("", LoginWithDevice{"guessable"}), BackendError::kBadRequest);
    EXPECT_EQ(outcome("", SocialSignUp{"Ana", "short"}), BackendError::kBadPassword);

    const LoginResult after = logIn(1);
    EXPECT_EQ(after.displayName, name);
    EXPECT_EQ(after.userData, (UserRecords{{kDataRecord, "kept"}}));
    EXPECT_THAT(after.statistics, ElementsAre(Statistic{kScoreStatistic, 9, 0}));
    EXPECT_EQ(ask(token, GetLeaderboard{kCountryScoreStatistic, 0, 32}).entries.size(), 1U);
}

TEST_F(Backend, SeasonsTurnOnScheduleAndLastSeasonStaysInTheProfile) {
    const std::string token = logIn(1).sessionToken;
    ask(token, PlayerScoreUp{40, 0});
    // The third value marks a computer rival's win: its 18 points go to country 1 and not to the
    // player, whose own score stays at 40.
    ask(token, PlayerScoreUp{18, 1, true});

    // One second before the season ends. The restart must not begin the week anew, or the next
    // second would not turn the season.
    now += kWeek - 1;
    restart();
    EXPECT_EQ(logIn(1).statistics.size(), 1U);
    ++now;
    EXPECT_THAT(logIn(1).statistics, IsEmpty());
    ask(token, UpdateStatistic{kScoreStatistic, 0});
    // The last number is the season: the zero just set belongs to season 1, the 40 to season 0.
    EXPECT_THAT(logIn(1).profileStatistics,
                ElementsAre(Statistic{kScoreStatistic, 0, 1}, Statistic{kScoreStatistic, 40, 0}));

    const Leaderboard current = ask(token, GetLeaderboard{kCountryScoreStatistic, 0, 32});
    EXPECT_EQ(std::tuple(current.version, current.nextReset, current.entries.size()),
              std::tuple(1, now + kWeek, std::size_t{0}));
    const Leaderboard last = ask(token, GetLeaderboard{kCountryScoreStatistic, 0, 3, 0});
    ASSERT_EQ(last.entries.size(), 2U);
    EXPECT_EQ(last.entries[0].displayName, "Team.Russia");
    EXPECT_EQ(last.entries[1].value, 18);
    EXPECT_EQ(ask(token, GetLeaderboardAroundPlayer{kScoreStatistic, 1, 0}).entries.at(0).value, 40);

    // Seasons pass while nobody plays, and a clock that is put back does not undo them.
    now += 3 * kWeek;
    // Three more weeks lead from season 1 to season 4, and the profile reaches back one season, to
    // 3, where nothing was scored.
    EXPECT_THAT(logIn(1).profileStatistics, IsEmpty());
    now = 0;
    restart();
    EXPECT_EQ(ask(token, GetLeaderboard{kScoreStatistic}).version, 4);
    EXPECT_EQ(backend->turnSeason(), 5);
}

TEST_F(Backend, ASeasonsRewardIsHeldByTheFirstClaimOfEachPlayerAmongTheBest) {
    // Equal points, enough for the reward: each player's place is his number. They join slowly enough for the
    // server's pace of new accounts.
    std::vector<std::string> tokens;
    // One player more than there are rewarded places, with 3 * 40 = 120 points each. The last
    // token thus belongs to the first player who misses the reward.
    for (int i = 0; i <= kSeasonRewardPlaces; ++i, now += 3600 / ServerLimits{}.accountsPerHour + 1) {
        tokens.push_back(logIn(i).sessionToken);
        for (int cup = 0; cup < 3; ++cup) ask(tokens.back(), PlayerScoreUp{40, 0});
    }
    const std::string& last = tokens.at(kSeasonRewardPlaces - 1);
    const std::string device = deviceId(7);
    const std::string otherDevice = deviceId(8);
    EXPECT_EQ(outcome(last, ClaimSeasonReward{0, device}), BackendError::kBadRequest) << "the season goes on";
    backend->turnSeason();
    EXPECT_EQ(outcome(tokens.back(), ClaimSeasonReward{0, device}), BackendError::kForbidden);
    EXPECT_EQ(outcome(logIn(500).sessionToken, ClaimSeasonReward{0, device}), BackendError::kForbidden);
    EXPECT_EQ(outcome(last, ClaimSeasonReward{0, "guessable"}), BackendError::kBadRequest);
    EXPECT_EQ(outcome(last, ClaimSeasonReward{1, device}), BackendError::kBadRequest);

    EXPECT_TRUE(ask(last, ClaimSeasonReward{0, device}).granted);
    restart();
    EXPECT_TRUE(ask(last, ClaimSeasonReward{0, device}).granted) << "the same device, asking again";
    // A second claim by the same player from another device is answered, not refused with an
    // error, but grants nothing, even in a new session. The next line shows that this did not use
    // up the other device.
    EXPECT_FALSE(ask(logIn(kSeasonRewardPlaces - 1).sessionToken, ClaimSeasonReward{0, otherDevice}).granted);
    EXPECT_TRUE(ask(tokens.front(), ClaimSeasonReward{0, otherDevice}).granted) << "another player";
}

TEST_F(Backend, ASeasonsRewardWantsItsLeastPointsEvenAtTheTopOfASmallBoard) {
    const std::string token = logIn(1).sessionToken;
    ask(token, PlayerScoreUp{40, 0});
    ask(token, PlayerScoreUp{40, 0});
    ask(token, PlayerScoreUp{18, 0});
    backend->turnSeason();
    EXPECT_EQ(outcome(token, ClaimSeasonReward{0, deviceId(7)}), BackendError::kForbidden) << "98 points, first place";
}

TEST_F(Backend, TheBoardAroundAPlayerIsAWindowOnTheWholeBoard) {
    constexpr int kPlayers = 50;
    std::vector<LoginResult> logins;
    for (int i = 0; i < kPlayers; ++i) {
        const std::string token = logins.emplace_back(logIn(i)).sessionToken;
        ask(token, UpdateStatistic{kCountryStatistic, 1 + i % 32});
        // Gives 1 to 5 wins of 2 points, so many players tie. Player 2 has 14 % 5 = 4 and so 5
        // wins, the first to reach 10 points; he leads the board with country 3. The clock moves
        // on because the server limits how fast accounts and claims may come.
        for (int wins = 0; wins <= i * 7 % 5; ++wins, now += 60) ask(token, PlayerScoreUp{2, 0});
    }
    const auto whole = ask(logins[0].sessionToken, GetLeaderboard{kScoreStatistic, 0, 100}).entries;
    ASSERT_EQ(std::ssize(whole), kPlayers);
    EXPECT_TRUE(std::ranges::is_sorted(whole, std::greater{}, &LeaderboardEntry::value));
    EXPECT_THAT(whole[0].statistics, testing::Contains(Statistic{kCountryStatistic, 3, 0}));

    for (const LoginResult& login : logins) {
        const int place = std::ranges::find(whole, login.playerId, &LeaderboardEntry::playerId)->position;
        for (const int count : {1, 32}) {
            const auto around = ask(login.sessionToken, GetLeaderboardAroundPlayer{kScoreStatistic, count}).entries;
            ASSERT_EQ(std::ssize(around), count);
            // The window is centred on the player and pushed back inside the board at either end,
            // so it stays full. With 32 of 50 entries, place 5 gives 5 - 16 = -11 and starts at 0,
            // place 25 starts at 9, and place 49 gives 33 and starts at 18.
            EXPECT_EQ(around[0].position, std::clamp(place - count / 2, 0, kPlayers - count));
            for (const LeaderboardEntry& each : around) ASSERT_EQ(each.playerId, whole.at(each.position).playerId);
        }
    }
    // A player without a score has no place to centre on and gets an empty board, not an error.
    EXPECT_THAT(ask(logIn(99).sessionToken, GetLeaderboardAroundPlayer{kScoreStatistic, 32}).entries, IsEmpty());
}

} // namespace

} // namespace tc
