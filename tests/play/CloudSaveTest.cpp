#include "client/FixtureServer.h"
#include "client/ServerProcess.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kConflict = "FacebookCanvas/Screen/Conflict";

/// Two devices of one player, and the real server between them.
class CloudSave : public testing::Test {
protected:
    CloudSave() {
        SaveClass first = careerSave(3);
        first.coins = 300;
        writeSave(phone, first);
        SaveClass second = careerSave(9, 3);
        second.coins = 1700;
        writeSave(tablet, second);
    }

    TestGame start(const ScratchFolder& device) {
        return TestGame{device, {"--server", server.url(), "--scene", "Home"}};
    }

    static void signIn(Playtest& game, const char* button) {
        game.tap("Economy/TopBar/Settings");
        game.tap("SettingsWindow/Panel/Account");
        game.tap("SignIn/Panel/Name");
        game.run("type Ana");
        game.tap("SignIn/Panel/Password");
        game.run("type correct horse");
        game.tap(std::string{"SignIn/Panel/"} + button);
        game.run("wait 2");
    }

    /// From the conflict window to the end of the choice.
    static void keep(Playtest& game, const char* copy, const std::string& localStars, const std::string& cloudStars) {
        game.tap(std::string{kConflict} + "/Panel/Compare");
        EXPECT_EQ(game.text("Compare/Panel/LocalStars"), localStars);
        EXPECT_EQ(game.text("Compare/Panel/CloudStars"), cloudStars);
        game.tap(std::string{"Compare/Panel/"} + copy);
        game.tap("Confirmation/Panel/Cancel");
        game.tap(std::string{"Compare/Panel/"} + copy);
        game.tap("Confirmation/Panel/Confirm");
        game.run("until 5 shown Hub");
    }

    ServerProcess server;
    ScratchFolder phone;
    ScratchFolder tablet;
};

TEST_F(CloudSave, ProgressOnOneDeviceReachesTheOtherAndAQuitAtTheConflictLosesNeither) {
    {
        TestGame game = start(phone);
        signIn(game, "Create");
        EXPECT_EQ(game.state()["prefs"]["FacebookLogged"], 1);
    }
    {
        // The tablet's own account is left for the phone's, which has another copy.
        TestGame game = start(tablet);
        signIn(game, "SignIn");
        EXPECT_TRUE(game.shows(kConflict)) << game.log();
        EXPECT_THAT(game.log(), HasSubstr("Facebook Account already linked to another account!"));
    }
    EXPECT_EQ(readSave(tablet).coins, 1700) << "the tablet's copy is untouched";
    {
        // Nothing was uploaded while the choice was open, so the phone still agrees with the cloud.
        TestGame game = start(phone);
        EXPECT_FALSE(game.shows(kConflict));
        EXPECT_THAT(game.log(), HasSubstr("Everything synchronized!"));
    }
    {
        // The sign-in is remembered, and the tablet's progress wins.
        TestGame game = start(tablet);
        ASSERT_TRUE(game.shows(kConflict)) << game.log();
        keep(game, "KeepLocal", "27", "6");
    }
    {
        TestGame game = start(phone);
        ASSERT_TRUE(game.shows(kConflict)) << game.log();
        keep(game, "KeepCloud", "6", "27");
        EXPECT_EQ(game.state()["player"]["coins"], 1700);
    }
    EXPECT_EQ(readSave(phone).coins, 1700);
    EXPECT_EQ(readSave(phone).passedLevelsStars, readSave(tablet).passedLevelsStars);
    for (const ScratchFolder* device : {&phone, &tablet}) {
        // A normal quit uploaded the last save, so neither device meets the window again.
        TestGame game = start(*device);
        EXPECT_FALSE(game.shows(kConflict));
        EXPECT_THAT(game.log(), Not(HasSubstr("desynch")));
    }
}

TEST(CloudSaveOffline, AServerThatIsDownHangsOrBabblesLeavesTheGamePlayableWithinTheTimeOut) {
    ServerProcess hanging;
    hanging.freeze();
    const FixtureServer babbling{[](const FixtureServer::Request&) { return FixtureServer::respond("<html>"); }};
    for (const std::string& url : {std::string{"http://127.0.0.1:9"}, hanging.url(), babbling.url()}) {
        const ScratchFolder data;
        writeSave(data, careerSave(4));
        TestGame game{data, {"--server", url, "--scene", "Home"}};
        const auto time = [&game] { return game.state()["time"].get<double>(); };
        const double start = time();
        game.run("until 11 shown FacebookCanvas/Screen/TimeOut");
        EXPECT_LE(time() - start, 10.1) << url;
        game.tap("TimeOut/Panel/Play");
        game.run("until 3 shown Hub");
        game.tap("Hub/Career");
        EXPECT_EQ(game.state()["player"]["passedLevelsStars"][0].size(), 5) << url;
    }
    hanging.thaw();
}

} // namespace
} // namespace tc
