// The real server with 100,000 players in a season, under load over loopback, and then under attack from several
// loopback addresses, each figure beside the limit that it must meet. It takes about two minutes.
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
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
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
    // A season's players, made from one address at once.
    const ServerLimits unlimited{.accountsPerHour = 1 << 30, .claimsAtOnce = 1 << 30};
    PlayerBackend backend{
        {.database = database, .durable = false, .limits = unlimited, .calendar = [] { return kServersFirstSecond; }}};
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

/// Keeps the process's threads, and those that they start, on the first `cores` cores.
void pin(int pid, int cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core = 0; core < cores; ++core) CPU_SET(core, &set);
    for (const auto& task : std::filesystem::directory_iterator{fmt::format("/proc/{}/task", pid)}) {
        sched_setaffinity(std::stoi(task.path().filename()), sizeof set, &set);
    }
}

int cores() { return static_cast<int>(std::thread::hardware_concurrency()); }

/// 127.x.y.z, each standing for another machine.
std::uint32_t loopbackAddress(int x, int n) {
    return 0x7F000000U | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(n / 250) << 8 |
           static_cast<std::uint32_t>(1 + n % 250);
}

void report(const std::string& title, const std::vector<double>& waits, double seconds, int failures,
            const std::string& limit) {
    fmt::print("{:<46} {:>6.0f} a second   median {:6.1f} ms   99th {:6.1f} ms   {} failed   [{}]\n", title,
               static_cast<double>(waits.size()) / seconds, percentile(waits, 0.5), percentile(waits, 0.99), failures,
               limit);
}

/// The first answer on a connection, whole or not.
bool answeredWell(const LoopbackSocket& socket) { return socket.receive().starts_with("HTTP/1.1 200"); }

/// Makes one call for a player, and answers whether it succeeded.
using Load = std::function<bool(BareCaller&, int player)>;

/// Each connection calls again as soon as it is answered.
void measure(const std::string& title, int port, int connections, const Load& load, const std::string& limit = "") {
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
    report(fmt::format("{}, {} connections", title, connections), waits, kPhaseMilliseconds / 1000, failures,
           limit.empty() ? "no limit" : limit);
}

/// A thousand connections from 15 addresses, each with a login behind it and then idle, as the game's are between
/// calls; meanwhile an ordinary player logs in again and again.
void loginBesideAnIdleCrowd(int port) {
    std::vector<LoopbackSocket> crowd;
    int held = 0;
    for (int i = 0; i < 1000; ++i) {
        LoopbackSocket& each = crowd.emplace_back(LoopbackSocket::connectFrom(loopbackAddress(1, i % 15), port));
        each.send(BareCaller::request(LoginWithDevice::kPath, "", toJson(loginOf(i))));
        held += answeredWell(each);
    }
    BareCaller caller{port};
    std::vector<double> waits;
    int failures = 0;
    for (const double end = steadyMilliseconds() + kPhaseMilliseconds; steadyMilliseconds() < end;) {
        const double start = steadyMilliseconds();
        failures += !caller.ask(loginOf(kPlayers - 1)).has_value();
        waits.push_back(steadyMilliseconds() - start);
    }
    report(fmt::format("Logins beside {} idle connections", held), waits, kPhaseMilliseconds / 1000, failures,
           "99th at most 100 ms");
}

/// Each new game connects from an address of its own, logs in as a new player, and then keeps its connection idle.
/// A wait counts from when the game was due, so a server that falls behind is seen to.
void newGamesArriving(int port, int perSecond) {
    constexpr int kLaunchers = 64;
    const int games = perSecond * static_cast<int>(kPhaseMilliseconds / 1000);
    const double start = steadyMilliseconds() + 100;
    std::atomic<int> failures = 0;
    const auto launch = [&](int first) {
        std::vector<LoopbackSocket> idle;
        std::vector<double> waits;
        for (int game = first; game < games; game += kLaunchers) {
            const double due = start + game * 1000.0 / perSecond;
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>{due - steadyMilliseconds()});
            try {
                const LoopbackSocket& socket =
                    idle.emplace_back(LoopbackSocket::connectFrom(loopbackAddress(2, game), port));
                socket.send(BareCaller::request(LoginWithDevice::kPath, "", toJson(loginOf(kPlayers + game))));
                failures += !answeredWell(socket);
            } catch (const std::exception&) {
                ++failures;
            }
            waits.push_back(steadyMilliseconds() - due);
        }
        return waits;
    };
    std::vector<std::future<std::vector<double>>> launchers;
    for (int i = 0; i < kLaunchers; ++i) launchers.push_back(std::async(std::launch::async, launch, i));
    std::vector<double> waits;
    for (auto& each : launchers) std::ranges::copy(each.get(), std::back_inserter(waits));
    report(fmt::format("New games at {} a second, then idle", perSecond), waits, kPhaseMilliseconds / 1000, failures,
           "99th at most 100 ms");
}

/// 900 connections that each send all but the last byte of a body built to take memory, before any login: nested
/// deep, or as large as a call may be; then the last bytes, and again.
void hostileBodies() {
    constexpr int kConnections = 900;
    ServerProcess server{{"--connections-per-address=1000"}};
    const double before = peakMegabytes(server.pid());
    const std::string deep = std::string(kMaxCallBytes - 1, '[') + "]";
    const std::string deepest = std::string(kMaxRequestBytes - 1, '[') + "]";
    const std::string huge = R"({"data":{"Save":")" + std::string(kMaxRequestBytes - 40, 'x') + R"("},"sequence":1})";
    const auto bodyOf = [&](int connection) -> std::pair<const char*, const std::string&> {
        if (connection % 3 == 0) return {LoginWithDevice::kPath, deep};
        return {UpdateUserData::kPath, connection % 3 == 1 ? deepest : huge};
    };
    int refused = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<LoopbackSocket> attackers;
        std::vector<std::string> requests;
        for (int i = 0; i < kConnections; ++i) {
            attackers.push_back(LoopbackSocket::connectFrom(loopbackAddress(3, i % 100), server.port()));
            const auto [path, body] = bodyOf(i);
            requests.push_back(BareCaller::request(path, "", body));
        }
        const auto sendAll = [&](bool last) {
            std::vector<std::jthread> senders;
            for (int first = 0; first < 30; ++first) {
                senders.emplace_back([&, first] {
                    for (int i = first; i < kConnections; i += 30) {
                        const std::string& request = requests[i];
                        attackers[i].send(last ? request.substr(request.size() - 1)
                                               : request.substr(0, request.size() - 1));
                    }
                });
            }
        };
        sendAll(false);
        std::this_thread::sleep_for(std::chrono::seconds{1});
        sendAll(true);
        for (const LoopbackSocket& each : attackers) refused += each.receive().starts_with("HTTP/1.1 4");
    }
    fmt::print("{:<46} peak {:.0f} MB, from {:.0f} MB; {} of {} refused   [peak at most 200 MB]\n",
               "900 connections of hostile bodies, 3 rounds", peakMegabytes(server.pid()), before, refused,
               3 * kConnections);
    server.stop();
}

/// Saves until the disk is full, as a limit on the size of the server's files makes it; then with room again.
/// Then eight players save at once until the server is killed.
void fullDiskAndKill() {
    ServerProcess server;
    BareCaller caller{server.port()};
    const std::string token = caller.ask(loginOf(1)).value().sessionToken;
    int sequence = 0;
    const auto save = [&] {
        ++sequence;
        return caller.ask(UpdateUserData{{{kSaveRecord, std::to_string(sequence) + kSave}}, sequence}, token);
    };
    for (int i = 0; i < 20; ++i) save();

    rlimit usual{};
    prlimit(server.pid(), RLIMIT_FSIZE, nullptr, &usual);
    rlimit full = usual;
    full.rlim_cur = std::filesystem::file_size(server.database() + "-wal") + 64 * 1024;
    prlimit(server.pid(), RLIMIT_FSIZE, &full, nullptr);
    int lastAcknowledged = 0;
    int refusals = 0;
    for (int i = 0; i < 400; ++i) {
        if (save()) {
            lastAcknowledged = sequence;
        } else {
            ++refusals;
        }
    }
    const bool readsServed = caller.ask(GetLeaderboard{kScoreStatistic, 0, 10}, token).has_value();
    prlimit(server.pid(), RLIMIT_FSIZE, &usual, nullptr);
    const std::optional<LoginResult> back = caller.ask(loginOf(1));
    const bool kept = back && back->userData.at(kSaveRecord) == std::to_string(lastAcknowledged) + kSave;
    const bool recovered = save().has_value() && save().has_value();
    fmt::print("{:<46} {} of 400 saves refused; reads served: {}; the last acknowledged kept: {}; saves after: {}   "
               "[refused, none lost, recovered]\n",
               "A full disk", refusals, readsServed ? "yes" : "NO", kept ? "yes" : "NO", recovered ? "yes" : "NO");

    constexpr int kSavers = 8;
    std::array<std::atomic<int>, kSavers> acknowledged{};
    std::atomic<int> writes = 0;
    {
        std::vector<std::jthread> savers;
        for (int i = 0; i < kSavers; ++i) {
            savers.emplace_back([&, i] {
                BareCaller own{server.port()};
                const std::string mine = own.ask(loginOf(10 + i)).value().sessionToken;
                for (int n = 1;; ++n) {
                    if (!own.ask(UpdateUserData{{{kSaveRecord, std::to_string(n)}}, n}, mine)) return;
                    acknowledged[i] = n;
                    ++writes;
                }
            });
        }
        while (writes < 2000) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        server.kill();
    }
    server.start();
    int lost = 0;
    BareCaller after{server.port()};
    for (int i = 0; i < kSavers; ++i) {
        lost += std::stoi(after.ask(loginOf(10 + i)).value().userData.at(kSaveRecord)) < acknowledged[i];
    }
    fmt::print("{:<46} {} saves acknowledged, players with a save lost: {}   [none]\n", "Killed during saves",
               writes.load(), lost);
    server.stop();
}

} // namespace

/// With "attack", only the hostile clients, the full disk and the kill.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view{argv[1]} == "attack") {
        hostileBodies();
        fullDiskAndKill();
        return 0;
    }
    ServerProcess server{{"--connections-per-address=500", "--idle-seconds=60"}};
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

    for (const int each : {1, cores()}) {
        pin(server.pid(), each);
        const std::string on = each == 1 ? "one core" : "all cores";
        measure("Logins on " + on, port, 32, logIn, each == 1 ? "at least 2,400 a second" : "at least 3,300 a second");
        measure("Durable saves on " + on, port, 32, save,
                each == 1 ? "at least 2,600 a second" : "at least 4,300 a second");
    }
    measure("Logins, each connecting anew", port, 32, connectAndLogIn);
    measure("Leaderboards from the top", port, 4, readTop);
    measure("Leaderboards around a player", port, 4, readAround);
    auto saving = std::async(std::launch::async, [&] { measure("Durable saves, beside the reads", port, 8, save); });
    measure("Around a player, beside saves", port, 4, readAround);
    saving.get();

    loginBesideAnIdleCrowd(port);
    newGamesArriving(port, 1000);

    BareCaller{port}.ask(SocialSignUp{"Bench", "a password to hash"});
    fmt::print("The server's peak memory: {:.0f} MB\n", peakMegabytes(server.pid()));
    const int stopped = server.stop();
    hostileBodies();
    fullDiskAndKill();
    return stopped;
}
