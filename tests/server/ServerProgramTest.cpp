/*
 * Runs the server for real and checks what its clients see over loopback. The first two tests
 * start it as a separate process, which they can kill, restart, signal and stop; the third builds
 * a Server inside the test program and sends it raw bytes. A small device number stands for a
 * player, so a test can log in again as the same one and compare what was kept with what was
 * acknowledged.
 */
#include "client/BareCaller.h"
#include "client/ServerProcess.h"
#include "server/Server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <list>
#include <thread>

namespace tc {

namespace {

using namespace call;
using testing::HasSubstr;

LoginWithDevice login(int device) { return {fmt::format("{:064x}", device)}; }

LoopbackSocket dial(int port) { return LoopbackSocket::connect(LoopbackSocket::Kind::Tcp, port); }

TEST(ServerProgram, KilledUnderLoadItHasEveryWriteThatItAcknowledged) {
    constexpr int kPlayers = 8;
    ServerProcess server{{"--claims-at-once", "100000"}};
    // Each thread writes its own element alone, and the main thread reads them after joining all,
    // so plain ints are enough.
    std::array<int, kPlayers> saves{};
    std::atomic<int> writes = 0;
    std::atomic<int> playing = kPlayers;

    std::vector<std::jthread> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back([&, i, caller = BareCaller{server.port()}]() mutable {
            // Without the fallback, value() on a failed login would throw, and an exception that
            // leaves a thread ends the whole program.
            const std::string token = caller.ask(login(i)).value_or(LoginResult{}).sessionToken;
            for (int n = 1; n < 5000; ++n) {
                if (!caller.ask(PlayerScoreUp{2, i}, token)) break;
                if (!caller.ask(UpdateUserData{{{kSaveRecord, std::to_string(n)}}, n}, token)) break;
                saves[i] = n;
                writes += 2;
            }
            --playing;
        });
    }
    while (writes < 600 && playing == kPlayers) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    // The kill must come before clear(), which joins the threads: they leave their loops when a
    // call fails.
    server.kill();
    players.clear();
    ASSERT_GE(writes, 600);

    server.start();
    BareCaller caller{server.port()};
    for (int i = 0; i < kPlayers; ++i) {
        if (saves[i] == 0) continue;
        const LoginResult after = caller.ask(login(i)).value();
        // A saved 3 means that three score calls of 2 were answered before it, so at least 6
        // points. Both may be higher: a write can be committed and its answer lost in the kill.
        EXPECT_GE(std::stoi(after.userData.at(kSaveRecord)), saves[i]);
        EXPECT_GE(after.statistics.at(0).value, 2 * saves[i]);
    }
}

TEST(ServerProgram, TurnsTheSeasonOnASignalRefusesATakenPortAndStopsCleanly) {
    ServerProcess server{{"--season-seconds", "3600"}};
    BareCaller caller{server.port()};
    const std::string token = caller.ask(login(1)).value().sessionToken;
    server.turnSeason();
    EXPECT_EQ(caller.ask(GetLeaderboard{kScoreStatistic}, token).value().version, 1);

    const ScratchFolder other;
    ChildProcess second{
        {siblingProgram("topcorner-server"), "--database", other.file("db"), "--port", std::to_string(server.port())}};
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.log(), HasSubstr("Cannot listen"));

    EXPECT_EQ(server.stop(), 0) << server.log();
}

TEST(ServerProgram, BadRequestsGetAClearErrorWhileOthersAreServed) {
    const ScratchFolder folder;
    const Server server{{.database = folder.file("db"), .durable = false, .requestMilliseconds = 1000}};
    // Ends without the blank line, so that a case can add headers, or send it alone as a request
    // that never finishes.
    const std::string head = fmt::format("POST {} HTTP/1.1\r\nConnection: close\r\n", LoginWithDevice::kPath);
    const std::string whole = BareCaller::request(LoginWithDevice::kPath, "", toJson(login(1)));

    const std::vector<std::pair<std::string, int>> cases{
        {"\x16\x03\x01 garbage\r\n\r\n", BackendError::kBadRequest},
        {"GET / HTTP/1.1\r\n\r\n", BackendError::kBadRequest},
        {BareCaller::request("/v1/nothing", "", "{}"), BackendError::kUnknownCall},
        {head + "Content-Length: 2\r\n\r\n{]", BackendError::kBadRequest},
        {head + "Content-Length: 2\r\nContent-Encoding: gzip\r\n\r\n{}", BackendError::kBadRequest},
        {head + "Transfer-Encoding: chunked\r\n\r\nffffffff\r\n", BackendError::kBadRequest},
        {head + "Content-Length: 2\r\nRange: bytes=" + std::string(8000, '1') + "-\r\n\r\n{}",
         BackendError::kBadRequest},
        {head + "Content-Length: 99999999999\r\n\r\n", BackendError::kTooLarge},
        {head + "Padding: " + std::string(150'000, 'x'), BackendError::kTooLarge},
        {std::string(150'000, 'x'), BackendError::kTooLarge},
        {"PO", BackendError::kTooSlow},
        {head, BackendError::kTooSlow},
        {whole.substr(0, whole.size() - 1), BackendError::kTooSlow},
    };
    // Everything is sent before any of these answers is read, so the login that follows has to be
    // served beside the unfinished requests.
    std::list<LoopbackSocket> offenders;
    for (const auto& [bytes, code] : cases) offenders.emplace_back(dial(server.port())).send(bytes);
    EXPECT_EQ(BareCaller{server.port()}.ask(login(2)).value().playerId, "0000000000000001");

    // A trickle does not buy more time.
    const LoopbackSocket trickle = dial(server.port());
    trickle.send(head + "Padding: ");
    // It sends at most 1000 bytes, far below the 150,000 that count as too large, so the answer
    // can only be about time.
    for (int drops = 0; drops < 1000 && !trickle.await(50); ++drops) trickle.send("x");
    EXPECT_THAT(trickle.receiveAll(), HasSubstr("408"));

    for (const auto& [bytes, code] : cases) {
        EXPECT_THAT(offenders.front().receiveAll(), HasSubstr(fmt::format(R"("error":{})", code)))
            << bytes.substr(0, 99);
        offenders.pop_front();
    }
    // The next id after the 1 above, so the login cut one byte short has made no account.
    EXPECT_EQ(BareCaller{server.port()}.ask(login(3)).value().playerId, "0000000000000002");
}

} // namespace

} // namespace tc
