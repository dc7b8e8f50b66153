/*
 * Starts the game on folders in various states and checks what it makes of them: a new player,
 * saves in a newer and an older format, absurd or broken data, and a time server that answers or
 * stays silent. A test fills a scratch folder first, since the game reads it at its start, and
 * then compares the game's state with the values put in. The time tests share a helper that starts
 * a new game and reads back the date it gave the hearts timer.
 */
#include "game/core/DateTime.h"
#include "platform/device/Descriptor.h"
#include "platform/device/TimeServer.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <pwd.h>

#include <thread>

namespace tc {
namespace {

using testing::HasSubstr;

const std::vector<std::string> kToHome{"--scene", "Home"};

/// Answers the values that the file was written from.
Json installFixture(const ScratchFolder& data, const std::string& folder, const std::string& file) {
    // The paths are relative, so the tests must run from the folder that holds tests/. The file
    // keeps its name, by which the game finds it.
    std::filesystem::copy_file("tests/fixtures/" + folder + '/' + file, data.file(file));
    return Json::parse(std::ifstream{"tests/fixtures/" + folder + "/contents.json"});
}

/// The player's statistics begin in lower case, and their namesakes in the files do not.
std::string fieldOf(std::string member) {
    // Changes the first letter alone: TopCornerGoals becomes topCornerGoals, and coins stays as it
    // is. The name must not be empty.
    member.front() = static_cast<char>(std::tolower(member.front()));
    return member;
}

TEST(StartUp, AsksForConsentOnceAndInTheSystemsLanguage) {
    const ScratchFolder data;
    // Neither value is usable: the consent is still asked for, and the first day is later found as
    // a proper date.
    writePreferences(data, R"({"GDPR": 2, "FirstDay": "soon"})");
    {
        // The block ends this game before the next one opens the same folder.
        TestGame game{data, {"--language", "Spanish", "--now", "2030-01-01T23:00:00Z"}};
        game.run("until 3 scene GDPR");
        game.run("wait 1");
        game.tap("Consent/Panel/Policy");
        EXPECT_THAT(game.log(), HasSubstr("/single.php"));
        game.run("wait 5");
        EXPECT_EQ(game.text("Accept/Face/Label"), "Aceptar y jugar");
        game.tap("Consent/Panel/Accept");
        game.run("until 3 scene Home");
        EXPECT_FALSE(game.shows("Ad")) << "a new player sees no ad in the first minutes";
        const Json player = game.state()["player"];
        EXPECT_EQ(player["diamonds"], 50);
        EXPECT_EQ(player["superShots"], 5);
    }
    // Another system language on the second run must change nothing, as the language was settled
    // on the first.
    TestGame again{data, {"--language", "German", "--offline"}};
    again.run("until 3 scene Home");
    const Json prefs = again.state()["prefs"];
    EXPECT_EQ(prefs["SessionNumber"], 2);
    EXPECT_EQ(prefs["CurrentLanguage"], "Spanish");
    const auto firstDay = prefs["FirstDay"].get<std::string>();
    EXPECT_TRUE(firstDay.starts_with('-')) << "marked as a local time";
    // 23 is the hour given to the first run, so the second run kept that day and did not date it
    // anew.
    EXPECT_EQ(DateTime::fromBinary(firstDay).value().calendar().hour, 23);

    // The game above is still running on this folder, so a second process has to leave with exit
    // code 1.
    Playtest secondCopy{data.path()};
    EXPECT_EQ(secondCopy.quit(), 1);
    EXPECT_THAT(secondCopy.log(), HasSubstr("already running"));
}

TEST(StartUp, LoadsACareerThatAnotherSerializerWrote) {
    const ScratchFolder data;
    Json expected = installFixture(data, "career", "guardado.octo");
    TestGame game{data, {"--offline"}};
    game.run("wait 3");
    game.tap("Consent/Panel/Accept");
    game.run("until 3 scene Home");
    const Json player = game.state()["player"];
    EXPECT_EQ(player["_maxWorld"], expected["MaxWorld"]);
    EXPECT_EQ(player["_maxLevel"], 15) << "counted, not read";
    // Both were checked above under names with a leading underscore, which fieldOf would not
    // produce, so the loop must not meet them.
    expected.erase("MaxWorld");
    expected.erase("MaxLevel");
    for (const auto& [member, value] : expected.items()) EXPECT_EQ(player[fieldOf(member)], value) << member;
}

TEST(StartUp, ConvertsTheOldSave) {
    const ScratchFolder data;
    const Json old = installFixture(data, "old", "systemFileG.octo");
    TestGame game{data, kToHome};
    const Json player = game.state()["player"];
    for (const char* member :
         {"AdsOff", "coins", "diamonds", "superShots", "totalShoots", "totalGoals", "TopCornerGoals", "PoleHits",
          "BestGoalStreak", "MaxDistGoal", "superShotsDone", "purchasesDone"}) {
        EXPECT_EQ(player[fieldOf(member)], old[member]) << member;
    }
    // The field's present name first, the old file's name second.
    const std::map<std::string, std::string> renamed{{"hearts", "lives"},
                                                     {"maxHearts", "maxlives"},
                                                     {"audioBools", "AudioBoolss"},
                                                     {"currMission", "MissionNumber"},
                                                     {"currMissionCounter", "MissionInt"}};
    for (const auto& [field, member] : renamed) EXPECT_EQ(player[field], old[member]) << member;
    EXPECT_EQ(player["passedLevelsStars"].dump(), "[[3,3,3,3,3,3]]");
    EXPECT_EQ(readSave(data).lastVersion, 1);
    EXPECT_EQ(player["equipments"][1][1], 1) << "its stars open the first chests";

    game.run("wait 1");
    EXPECT_EQ(game.text("RewardText"), "3000");
    game.tap("RewardOldUsers/Window/Panel/Collect");
    game.run("wait 2");
    // The 3000 of the offer come on top of the converted coins, which were therefore 900.
    EXPECT_EQ(game.state()["player"]["coins"], 3900);
    EXPECT_EQ(readSave(data).coins, 3900) << "the offer is never made again";
}

TEST(StartUp, PlaysOnWithAWildRecordAndBrokenPreferences) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // -kHuge still fits an int, so both ends of the range are tried.
    for (const int wild : {kHuge, -kHuge}) {
        const ScratchFolder data;
        SaveClass save;
        // About 2.1e29 in size: finite as a float, but far outside the range of an int, so
        // converting it unchecked would be undefined.
        save.coins = save.hearts = save.maxHearts = static_cast<float>(wild) * 1e20F;
        save.currentStage = save._maxWorld = save.skillLevel = save.currMission = save.savedAllStars = wild;
        save.passedLevelsStars = {std::vector<int>(5000, wild)};
        save.passedLevelsSkillLevel = save.equipments = {{wild}};
        save.lastGoalPoints = {};
        save.energy = {{wild, wild}, wild};
        writeSave(data, save);
        // JSON that breaks off after the key, so the whole file fails to parse, not just one
        // value.
        writePreferences(data, "{\"GDPR\": ");

        TestGame game{data, {"--level", "3"}};
        game.run("until 10 ready");
        game.run("swipe 0.25 0.5 0.19 0.62 0.62");
        game.run("wait 4");
        EXPECT_THAT(game.log(), HasSubstr("error: Could not load the preferences"));
    }
}

/// A UDP port on loopback that takes packets and never answers.
struct SilentPort {
    // SOCK_CLOEXEC keeps programs started by the test from inheriting the socket and holding the
    // port open.
    Descriptor socket{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    int number = 0;

    SilentPort() {
        // The port is left at 0, so the system picks a free one on bind; getsockname then reads it
        // back, and ntohs turns it into the host's byte order.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
        number = ntohs(address.sin_port);
    }
};

/// A new game's hearts timer is dated by network time.
double networkTimeOfANewGame(int port, std::string* log = nullptr) {
    const ScratchFolder data;
    const std::string settings = data.write("time.toml", fmt::format("time.server = '127.0.0.1:{}'", port));
    // The device's clock is set to 2001, so the year of the timer tells which clock the game went
    // by. The folder is new and holds no earlier date.
    TestGame game{data, {"--settings", settings, "--now", "2001-01-01T00:00:00Z", "--scene", "Home"}};
    const Json date = game.state()["player"]["energy"]["date"];
    if (log) *log = game.log();
    return SerializableDateTime{date["year"], date["month"], date["day"], date["hour"], date["minute"], date["second"]}
        .ToDateTime()
        .value()
        .toUnix();
}

TEST(StartUp, TakesTheTimeFromARealServer) {
    const ScratchFolder folder;
    // The temporary is gone at the end of this statement. Only its number remains, and the port is
    // free for the server below.
    const int port = SilentPort{}.number;
    // With -x it leaves the machine's clock alone.
    const ChildProcess chrony{{"/usr/sbin/chronyd", "-d", "-x", "-U", "-t", "120", "-u", getpwuid(getuid())->pw_name,
                               fmt::format("port {}", port), "bindaddress 127.0.0.1", "allow 127.0.0.1",
                               "local stratum 8", "cmdport 0", "bindcmdaddress /", "pidfile " + folder.file("pid")}};
    // The server needs a moment before it answers. Up to 400 pauses of 25 ms, ten seconds besides
    // the queries themselves, are allowed before the test fails with the server's log.
    for (int attempt = 0;; ++attempt) {
        try {
            queryTimeServer(fmt::format("127.0.0.1:{}", port));
            break;
        } catch (const TimeServerError& problem) {
            ASSERT_LT(attempt, 400) << problem.what() << '\n' << chrony.log();
            std::this_thread::sleep_for(std::chrono::milliseconds{25});
        }
    }
    const auto before = static_cast<double>(std::time(nullptr));
    const double told = networkTimeOfANewGame(port);
    // The timer's date has whole seconds only, so up to a second may be cut off; hence the margin.
    EXPECT_GE(told, before - 1);
    EXPECT_LE(told, static_cast<double>(std::time(nullptr)) + 1);
}

TEST(StartUp, GoesByTheDevicesClockWhenTheServerIsSilent) {
    constexpr double kYear2001 = 978'307'200;
    std::string log;
    // Here the temporary lives until the whole call is over, so the port stays taken and silent
    // while the game asks. The margin of 60 leaves room for the game's clock to run on from the
    // start of 2001.
    EXPECT_NEAR(networkTimeOfANewGame(SilentPort{}.number, &log), kYear2001, 60);
    EXPECT_THAT(log, HasSubstr("Could not get NTP time"));
}

} // namespace
} // namespace tc
