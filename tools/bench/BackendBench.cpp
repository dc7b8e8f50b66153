// The real server with 100,000 players in a season, under load over loopback. It takes about a minute.
// The database goes in TMPDIR, which should be on the kind of disk that the figures are wanted for.
#include "Samples.h"

#include "client/BareCaller.h"
#include "client/ServerProcess.h"
#include "server/backend/PlayerBackend.h"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <future>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace tc;
using namespace call;

constexpr int kPlayers = 100'000;
constexpr double kPhaseMilliseconds = 4000;
constexpr std::int64_t kServersFirstSecond = 1'893'499'200;
const std::string kSave(2000, '7');

LoginWithDevice loginOf(int player) { return {fmt::format("{:064x}", player)}; }

/// Answers each player's session token.
std::vector<std::string> populate(const std::string& database) {
    PlayerBackend backend{{.database = database, .durable = false, .calendar = [] { return kServersFirstSecond; }}};
    std::mt19937 generator;
    std::vector<std::string> tokens;
    for (int i = 0; i < kPlayers; ++i) {
        const BackendReply login = backend.answer(LoginWithDevice::kPath, "", toJson(loginOf(i)));
        const std::string& token = tokens.emplace_back(fromJson<LoginResult>(login.json).value().sessionToken);
        const auto ask = [&](const auto& call) { backend.answer(call.kPath, token, toJson(call)); };
        ask(SetDisplayName{fmt::format("Player {}", i)});
        ask(UpdateUserData{{{kSaveRecord, kSave}}, 1});
        ask(UpdateStatistic{kCountryStatistic, 1 + i % kCountryCount});
        do {
            ask(PlayerScoreUp{std::array{0, 2, 4, 9, 18, 40}[generator() % 6], i % kCountryCount});
        } while (generator() % 2 == 0);
    }
    return tokens;
}

/// Or else the server's first commit would pay for all of that.
void writeToDisk(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    fsync(descriptor);
    close(descriptor);
}

/// Makes one call for a player, and answers whether it succeeded.
using Load = std::function<bool(BareCaller&, int player)>;

/// Each connection calls again as soon as it is answered.
void measure(const char* title, int port, int connections, const Load& load) {
    std::atomic<int> failures = 0;
    const double end = steadyMilliseconds() + kPhaseMilliseconds;
    const auto callUntilEnd = [&](int connection) {
        BareCaller caller{port};
        std::mt19937 generator{std::random_device{}()};
        std::vector<double> waits;
        for (double start = steadyMilliseconds(); start < end; start = steadyMilliseconds()) {
            // No two connections share a player.
            const int player = static_cast<int>(generator() % (kPlayers / connections)) * connections + connection;
            failures += !load(caller, player);
            waits.push_back(steadyMilliseconds() - start);
        }
        return waits;
    };

    std::vector<std::future<std::vector<double>>> callers;
    for (int i = 0; i < connections; ++i) callers.push_back(std::async(std::launch::async, callUntilEnd, i));
    std::vector<double> waits;
    for (auto& each : callers) std::ranges::copy(each.get(), std::back_inserter(waits));
    fmt::print("{:<32} {:>2} connections {:>6.0f} a second   median {:5.1f} ms   99th {:5.1f} ms   {} failed\n", title,
               connections, static_cast<double>(waits.size()) * 1000 / kPhaseMilliseconds, percentile(waits, 0.5),
               percentile(waits, 0.99), failures.load());
}

} // namespace

int main() {
    ServerProcess server{{"--connections-per-address=500"}};
    server.stop();
    const std::vector<std::string> tokens = populate(server.database());
    writeToDisk(server.database());
    server.start();
    const int port = server.port();

    std::atomic<int> uploads = 1;
    const Load logIn = [](BareCaller& caller, int player) { return caller.ask(loginOf(player)).has_value(); };
    const Load connectAndLogIn = [&](BareCaller&, int player) {
        BareCaller fresh{port};
        return logIn(fresh, player);
    };
    const Load save = [&](BareCaller& caller, int player) {
        const int upload = ++uploads;
        const UpdateUserData call{{{kSaveRecord, std::to_string(upload) + kSave}}, upload};
        return caller.ask(call, tokens[player]).has_value();
    };
    const Load readTop = [&](BareCaller& caller, int player) {
        const char* board = player % 8 < 4 ? kScoreStatistic : kCountryScoreStatistic;
        return caller.ask(GetLeaderboard{board, 0, 32}, tokens[player]).has_value();
    };
    const Load readAround = [&](BareCaller& caller, int player) {
        return caller.ask(GetLeaderboardAroundPlayer{kScoreStatistic, 32}, tokens[player]).has_value();
    };

    measure("Logins", port, 32, logIn);
    measure("Logins, each connecting anew", port, 32, connectAndLogIn);
    measure("Durable saves", port, 32, save);
    measure("Leaderboards from the top", port, 4, readTop);
    measure("Leaderboards around a player", port, 4, readAround);
    auto saving = std::async(std::launch::async, measure, "Durable saves, beside the reads", port, 8, save);
    measure("Around a player, beside saves", port, 4, readAround);
    saving.get();

    BareCaller{port}.ask(SocialSignUp{"Bench", "a password to hash"});
    fmt::print("The server's peak memory: {:.0f} MB\n", peakMegabytes(server.pid()));
    return server.stop();
}
