#include "client/BareCaller.h"
#include "client/ScratchFolder.h"
#include "server/Server.h"
#include "server/backend/PlayerBackend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <list>

namespace tc {

namespace {

using namespace call;
using testing::HasSubstr;

std::string deviceId(int number) { return fmt::format("{:064x}", number); }
/// 127.0.0.x, each standing for another machine.
constexpr std::uint32_t address(int x) { return 0x7F000000U + static_cast<std::uint32_t>(x); }

class Limits : public testing::Test {
protected:
    /// The error's code, or 0; and the seconds to wait that came with it.
    std::pair<int, int> outcome(const auto& call, const std::string& token = {}, std::uint32_t from = address(1)) {
        const BackendReply reply = backend.answer(std::decay_t<decltype(call)>::kPath, token, toJson(call), from);
        return {reply.status == 200 ? 0 : fromJson<BackendError>(reply.json).value().code, reply.retryAfter};
    }
    std::string logIn(int device, std::uint32_t from = address(1)) {
        const BackendReply reply =
            backend.answer(LoginWithDevice::kPath, "", toJson(LoginWithDevice{deviceId(device)}), from);
        return fromJson<LoginResult>(reply.json).value().sessionToken;
    }

    ScratchFolder folder;
    std::int64_t now = 1000;
    ServerOptions options{
        .database = folder.file("db"),
        .durable = false,
        .limits = {.accountsPerHour = 3, .claimsAtOnce = 2, .wrongPasswordsPerName = 3, .wrongPasswordsPerAddress = 5},
        .calendar = [this] { return now; }};
    PlayerBackend backend{options};
};

TEST_F(Limits, EachIsRefusedPastItsBoundAndServedWithinIt) {
    const std::string player = logIn(100, address(9));
    backend.answer(SocialSignUp::kPath, "", toJson(SocialSignUp{"Ana", "a password"}), address(9));
    int device = 0;
    int name = 0;

    struct Case {
        const char* limit;
        /// One more try, as the player whom the limit is for would make it.
        std::function<std::pair<int, int>()> attempt;
        int bound;
        /// What a try within the bound is answered.
        int served;
        bool waitGrows;
    };
    const std::vector<Case> cases{
        {"new accounts from one address", [&] { return outcome(LoginWithDevice{deviceId(++device)}); }, 3, 0, false},
        {"claims of one player",
         [&] {
             return outcome(PlayerScoreUp{4, 1}, player);
         },
         2, 0, false},
        {"wrong passwords at one name",
         [&] {
             return outcome(SocialSignIn{"Ana", "not it at all"}, {}, address(10 + ++name));
         },
         3, BackendError::kWrongPassword, true},
        {"wrong passwords from one address",
         [&] {
             return outcome(SocialSignIn{fmt::format("Someone{}", ++name), "not it at all"}, {}, address(2));
         },
         5, BackendError::kWrongPassword, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.limit);
        for (int i = 0; i < each.bound; ++i) ASSERT_EQ(each.attempt(), std::pair(each.served, 0));
        const auto [refused, wait] = each.attempt();
        EXPECT_EQ(refused, BackendError::kUnavailable);
        ASSERT_GT(wait, 0);
        now += wait;
        EXPECT_EQ(each.attempt().first, each.served);
        const int next = each.attempt().second;
        EXPECT_TRUE(each.waitGrows ? next > wait : next > 0) << next;
        now += 24 * 60 * 60;
    }

    // Others are served all along: a known device from the crowded address, and Ana with her password.
    EXPECT_EQ(outcome(LoginWithDevice{deviceId(1)}).first, 0);
    EXPECT_EQ(outcome(SocialSignIn{"Ana", "a password"}, {}, address(30)).first, 0);
}

TEST_F(Limits, ThePointsOfAComputerRivalAreWhatItsWinCouldGive) {
    const std::string token = logIn(1);
    EXPECT_EQ(outcome(UpdateStatistic{kCountryStatistic, 6}, token).first, 0);
    EXPECT_EQ(outcome(PlayerScoreUp{40, 5, true}, token).first, BackendError::kForbidden);
    EXPECT_EQ(outcome(PlayerScoreUp{41, 4, true}, token).first, BackendError::kForbidden);
    EXPECT_EQ(outcome(PlayerScoreUp{40, 4, true}, token).first, 0);
}

TEST(ServerCrowd, IdleConnectionsDelayNoLoginAndOneTooManyFromAnAddressIsAnswered) {
    constexpr int kAddresses = 15;
    constexpr int kPerAddress = 64;
    const ScratchFolder folder;
    const Server server{{.database = folder.file("db"),
                         .durable = false,
                         .requestMilliseconds = 60'000,
                         .idleMilliseconds = 60'000,
                         .connectionsPerAddress = kPerAddress}};

    // Each holds its connection, as the game's own does between calls, and more than the old server had threads.
    std::list<LoopbackSocket> crowd;
    for (int i = 0; i < kAddresses * kPerAddress; ++i) {
        crowd.push_back(LoopbackSocket::connectFrom(address(2 + i % kAddresses), server.port()));
    }
    crowd.back().send("POST /v1/login/device HTTP/1.1\r\n");
    BareCaller caller{server.port()};
    EXPECT_TRUE(caller.ask(LoginWithDevice{deviceId(1)}).has_value());
    // The crowd was held all along, and is served in its turn.
    crowd.front().send(BareCaller::request(LoginWithDevice::kPath, "", toJson(LoginWithDevice{deviceId(4)})));
    EXPECT_THAT(crowd.front().receive(), HasSubstr("HTTP/1.1 200"));

    const LoopbackSocket oneTooMany = LoopbackSocket::connectFrom(address(2), server.port());
    oneTooMany.send(BareCaller::request(LoginWithDevice::kPath, "", toJson(LoginWithDevice{deviceId(2)})));
    const std::string answer = oneTooMany.receiveAll();
    EXPECT_THAT(answer, HasSubstr("HTTP/1.1 503"));
    EXPECT_THAT(answer, HasSubstr("Retry-After: 5"));
    EXPECT_THAT(answer, HasSubstr(R"("error":1007)"));
    EXPECT_TRUE(caller.ask(LoginWithDevice{deviceId(3)}).has_value());
}

TEST(ServerCrowd, OneAddressPastItsLimitKeepsNoOtherOutAndIsToldSoonWithoutItsBody) {
    constexpr int kPerAddress = 4;
    const ScratchFolder folder;
    // Room for no more than two addresses' worth, as the crowd's answers once took.
    const Server server{{.database = folder.file("db"),
                         .durable = false,
                         .requestMilliseconds = 60'000,
                         .idleMilliseconds = 60'000,
                         .connections = 2 * kPerAddress,
                         .connectionsPerAddress = kPerAddress}};

    std::vector<LoopbackSocket> crowd;
    for (int i = 0; i < 4 * kPerAddress; ++i) crowd.push_back(LoopbackSocket::connectFrom(address(2), server.port()));
    // Past twice the limit, closed at once.
    EXPECT_EQ(crowd.back().receiveAll(), "");

    // Past the limit, answered "too busy" soon: one that says nothing, and one whose body never comes.
    LoopbackSocket& silent = crowd[kPerAddress];
    LoopbackSocket& bodiless = crowd[kPerAddress + 1];
    bodiless.send(fmt::format("POST {} HTTP/1.1\r\nContent-Length: 100\r\n\r\n", LoginWithDevice::kPath));
    for (LoopbackSocket* each : {&silent, &bodiless}) {
        ASSERT_TRUE(each->await(3000));
        const std::string answer = each->receiveAll();
        EXPECT_THAT(answer, HasSubstr("HTTP/1.1 503"));
        EXPECT_THAT(answer, HasSubstr("Retry-After: 5"));
    }

    const LoopbackSocket other = LoopbackSocket::connectFrom(address(3), server.port());
    other.send(BareCaller::request(LoginWithDevice::kPath, "", toJson(LoginWithDevice{deviceId(1)})));
    EXPECT_THAT(other.receive(), HasSubstr("HTTP/1.1 200"));
}

TEST(ServerCrowd, OneAddressSigningInKeepsNoOtherOutAndACallWithoutATokenIsRefusedBeforeItsBody) {
    constexpr int kSignIns = 24;
    const ScratchFolder folder;
    const Server server{
        {.database = folder.file("db"), .durable = false, .requestMilliseconds = 60'000, .idleMilliseconds = 60'000}};
    BareCaller caller{server.port()};
    ASSERT_TRUE(caller.ask(SocialSignUp{"Ana", "a password"}).has_value());

    // More at once from one address than all the sign-ins that may wait.
    const std::string signIn = BareCaller::request(SocialSignIn::kPath, "", toJson(SocialSignIn{"Ana", "a password"}));
    std::vector<LoopbackSocket> crowd;
    for (int i = 0; i < kSignIns; ++i) {
        crowd.push_back(LoopbackSocket::connectFrom(address(2), server.port()));
        crowd.back().send(signIn);
    }
    const LoopbackSocket other = LoopbackSocket::connectFrom(address(3), server.port());
    other.send(signIn);
    EXPECT_THAT(other.receive(), HasSubstr("HTTP/1.1 200"));
    int refused = 0;
    for (const LoopbackSocket& each : crowd) refused += each.receive().starts_with("HTTP/1.1 503") ? 1 : 0;
    // Two wait at a time; on a busy machine a few more get in as the first ones finish while the crowd still
    // arrives. Without the address's own bound, all the sign-ins that may wait would be its own.
    EXPECT_GE(refused, kSignIns / 2);

    // Told at once, before a body that never comes: with no token, and with an empty one.
    const std::string body(100, ' ');
    const std::string withEmptyToken = BareCaller::request(SetDisplayName::kPath, "", body);
    for (const std::string& head :
         {fmt::format("POST {} HTTP/1.1\r\nContent-Length: 100\r\n\r\n", SetDisplayName::kPath),
          withEmptyToken.substr(0, withEmptyToken.size() - body.size())}) {
        const LoopbackSocket socket = LoopbackSocket::connectFrom(address(4), server.port());
        socket.send(head);
        ASSERT_TRUE(socket.await(3000));
        const std::string answer = socket.receive();
        EXPECT_THAT(answer, HasSubstr("HTTP/1.1 401"));
        EXPECT_THAT(answer, HasSubstr(fmt::format(R"("error":{})", BackendError::kNotLoggedIn)));
    }
}

} // namespace

} // namespace tc
