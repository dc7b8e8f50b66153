/*
 * Drives real runs of the game against a local server to check what becomes of a career when it
 * meets another copy, from a second device or a web database, or a server that gives no useful
 * answer. The fixture gives each of its tests a new server and two prepared device folders. Those
 * folders and the server carry the state from one launch to the next, so a game has to quit, at
 * the end of its block, before its device is started again. With the fixture, signIn brings a
 * device to the shared account and keep settles a conflict; the web database tests put a session
 * token into the folder instead.
 */
#include "client/BareCaller.h"
#include "client/FixtureServer.h"
#include "client/ServerProcess.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::Not;

// Serves both as a whole path and as the start of longer ones. The longer ones wrap it in
// std::string first, because two C strings cannot be joined with +.
constexpr const char* kConflict = "FacebookCanvas/Screen/Conflict";

/// Two devices of one player, and the real server between them.
class CloudSave : public testing::Test {
protected:
    // The comparison shows careerSave(3) as 6 stars and careerSave(9, 3) as 27, the figures the
    // tests hand to keep. Coins differ as well, so a later 1700 proves that the tablet's copy won
    // and 300 that the phone's did.
    CloudSave() {
        SaveClass first = careerSave(3);
        first.coins = 300;
        writeSave(phone, first);
        SaveClass second = careerSave(9, 3);
        second.coins = 1700;
        writeSave(tablet, second);
    }

    // May be called again for the same device once the earlier game has gone; the new one then
    // finds the saves, preferences and remembered sign-in left in the folder.
    TestGame start(const ScratchFolder& device) {
        return TestGame{device, {"--server", server.url(), "--scene", "Home"}};
    }

    // The button is the last part of the path: "Create" makes the account and "SignIn" enters an
    // existing one. Name and password are fixed, which is how the tablet ends up in the account
    // the phone made. Nothing is checked here, so callers look for the window they expect after
    // the wait.
    static void signIn(Playtest& game, const char* button) {
        game.tap("Economy/TopBar/Settings");
        game.tap("SettingsWindow/Panel/Account");
        game.tap("SocialSignIn/Panel/SignIn");
        game.tap("SignIn/Panel/Name");
        game.run("type Ana");
        game.tap("SignIn/Panel/Password");
        game.run("type correct horse");
        game.tap(std::string{"SignIn/Panel/"} + button);
        game.run("wait 2");
    }

    /// From the conflict window to the end of the choice.
    static void keep(Playtest& game, const char* copy, const std::string& localStars, const std::string& cloudStars) {
        // The star counts are compared before anything is chosen, so a mix-up of the local and the
        // cloud side fails here and not only in the balances afterwards.
        game.tap(std::string{kConflict} + "/Panel/Compare");
        EXPECT_EQ(game.text("Compare/Panel/LocalStars"), localStars);
        EXPECT_EQ(game.text("Compare/Panel/CloudStars"), cloudStars);
        game.tap(std::string{"Compare/Panel/"} + copy);
        // The first choice is cancelled on purpose: the comparison has to be there still, with the
        // same button working, before the second choice is confirmed.
        game.tap("Confirmation/Panel/Cancel");
        game.tap(std::string{"Compare/Panel/"} + copy);
        game.tap("Confirmation/Panel/Confirm");
        game.run("until 5 shown Hub");
    }

    // Members are built before the constructor's body runs, so both folders exist when the saves
    // are written. Games are locals of the tests and end before the server does.
    ServerProcess server;
    ScratchFolder phone;
    ScratchFolder tablet;
};

// The phone uploads 6 stars, the tablet meets them with 27 and quits undecided, then chooses its
// own copy, and at last the phone takes that copy from the cloud.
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
    // Read after the block has closed, so this is the file as the quit left it, with the choice
    // still open.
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
        // ASSERT and not EXPECT, since keep would go on to tap a window that is not there.
        ASSERT_TRUE(game.shows(kConflict)) << game.log();
        keep(game, "KeepLocal", "27", "6");
    }
    {
        TestGame game = start(phone);
        ASSERT_TRUE(game.shows(kConflict)) << game.log();
        keep(game, "KeepCloud", "6", "27");
        EXPECT_EQ(game.state()["player"]["coins"], 1700);
    }
    // The phone began with 300 coins, so 1700 in its file shows that the cloud's copy was saved
    // and not merely displayed.
    EXPECT_EQ(readSave(phone).coins, 1700);
    EXPECT_EQ(readSave(phone).passedLevelsStars, readSave(tablet).passedLevelsStars);
    // Pointers, because a braced list of the folders themselves would copy them.
    for (const ScratchFolder* device : {&phone, &tablet}) {
        // A normal quit uploaded the last save, so neither device meets the window again.
        TestGame game = start(*device);
        EXPECT_FALSE(game.shows(kConflict));
        EXPECT_THAT(game.log(), Not(HasSubstr("desynch")));
    }
}

// The phone buys kit 3 and the tablet dance 2, each before it has seen the other's purchase. The
// tablet then keeps its own career, yet both purchases have to survive on both sides.
TEST_F(CloudSave, KitsAndDancesBoughtOnEitherDeviceAreOwnedOnBothAndTheSignInRewardIsPaidOnce) {
    // Changes the existing save instead of writing a new one, so the 6 and 27 stars that keep
    // checks later stay as they were. DataMundial is JSON within a JSON string, hence the escaped
    // quotes.
    const auto withDiamonds = [](const ScratchFolder& device, float diamonds) {
        SaveClass save = readSave(device);
        save.diamonds = diamonds;
        writeSave(device, save);
        writePreferences(device, R"({"GDPR": 1, "DataMundial": "{\"keyPlayerOnline\": 5}"})");
    };
    const auto openWardrobe = [](Playtest& game, const char* tab) {
        // The settings may still be open after a sign-in but not on a fresh start, so they are
        // closed only when shown.
        if (game.shows("SettingsWindow/Panel")) game.tap("SettingsWindow/Panel/Close");
        declineDailyShot(game);
        game.tap("Hub/Online");
        game.run("wait 2");
        game.tap("Card/Wardrobe");
        game.run("wait 0.6");
        game.tap(std::string{"Vestuario/Panel/Tabs/"} + tab);
    };
    const auto closeWardrobe = [](Playtest& game) {
        game.tap("Vestuario/Panel/Close");
        game.run("wait 0.5");
        game.tap("PanelSelectTeam/Column/Back");
        game.run("until 3 shown Hub");
    };
    withDiamonds(phone, 3000);
    withDiamonds(tablet, 1600);
    {
        TestGame game = start(phone);
        // Taken before the sign-in, so that the difference is the gift alone: a balance of 10 has
        // to become 15.
        const int fireballs = balancesOf(game).fireballs;
        signIn(game, "Create");
        ASSERT_TRUE(game.shows("LoginGift/Panel/Fireballs")) << game.log();
        game.tap("LoginGift/Panel/Collect");
        EXPECT_EQ(balancesOf(game).fireballs, fireballs + 5);
        // The game is still running here, so the gift has to be in the file already and not wait
        // for the quit.
        EXPECT_EQ(readSave(phone).superShots, static_cast<float>(fireballs + 5));
        game.tap("SettingsWindow/Panel/Close");
        game.tap("TopBar/Balances/Coins");
        game.run("wait 1.2");
        EXPECT_EQ(game.text("Shop/Header/Fireballs/Value"), std::to_string(fireballs + 5)) << "the shop's own count";
        game.tap("Shop/Header/Close");
        game.run("wait 0.5");
        openWardrobe(game, "Kits");
        game.tap("Kits/Grid/Kit3");
        game.tap("Kits/Offer/Buy");
        EXPECT_FALSE(game.shows("Kits/Offer"));
    }
    {
        // The tablet's wardrobe has read what it owns before the account's kits arrive.
        TestGame game = start(tablet);
        openWardrobe(game, "Dances");
        game.tap("Dances/Grid/Dance2");
        game.tap("Dances/Offer/Buy");
        // signIn starts from the top bar of the home screen, so the wardrobe has to be left first.
        closeWardrobe(game);
        signIn(game, "SignIn");
        ASSERT_TRUE(game.shows(kConflict)) << game.log();
        // Read with the conflict still open; the same number after the message is collected proves
        // that no second gift was paid.
        const int fireballs = balancesOf(game).fireballs;
        keep(game, "KeepLocal", "27", "6");
        // The account had the social account already. The word comes once the home screen is ready behind it.
        ASSERT_TRUE(game.ask("until 2 shown LoginGift/Panel/Text")["ok"]) << game.log();
        EXPECT_EQ(game.text("LoginGift/Panel/Text"),
                  "You were already registered.\nYou can't receive your reward twice. Sorry!");
        EXPECT_FALSE(game.shows("LoginGift/Panel/Fireballs"));
        game.tap("LoginGift/Panel/Collect");
        EXPECT_EQ(balancesOf(game).fireballs, fireballs);
        // Kit 3 was bought on the phone only. It is listed here although the tablet kept its local
        // copy, so owned kits are joined and not replaced with the career.
        EXPECT_THAT(game.state()["prefs"]["Premium"].get<std::string>(), HasSubstr("[0,3]"));
        openWardrobe(game, "Kits");
        game.tap("Kits/Grid/Kit3");
        EXPECT_FALSE(game.shows("Kits/Offer")) << "the phone's kit is the tablet's too";
        // The counterpart to kit 3: nobody bought kit 5, so its offer has to appear. Without this,
        // a wardrobe that never made offers would pass.
        game.tap("Kits/Grid/Kit5");
        EXPECT_TRUE(game.shows("Kits/Offer"));
        closeWardrobe(game);
    }
    TestGame game = start(phone);
    // The phone never bought a dance, so the 2 can only have come through the account, and no
    // choice is made on the phone to get it.
    EXPECT_THAT(game.state()["prefs"]["VictoriasAnim"].get<std::string>(), HasSubstr("[0,2]"));
}

// "all" and "huge" have to end in a comparison, "none" and "no stars" in the device's own career.
TEST(CloudSaveFromTheWebDatabase, ASocialAccountWithoutACopyWaitsForTheDownloadAndThenCompares) {
    ServerProcess server;
    // The whole career, nothing after the player's id, no stars at all, and the largest balances on both sides.
    for (const std::string answers : {"all", "none", "no stars", "huge"}) {
        // Each a new account, which has no copy yet.
        const SocialSession session =
            BareCaller{server.port()}.ask(call::SocialSignUp{"Ana " + answers, "correct horse"}).value();
        const FixtureServer database{[answers](const FixtureServer::Request& request) -> std::optional<std::string> {
            // Keeps what follows the last slash. With no slash at all, rfind gives npos, adding 1
            // wraps to 0, and the whole path is kept.
            const std::string script = request.path.substr(request.path.rfind('/') + 1);
            // Has to come before the "none" case, which means a player whose id is found but whose
            // every other request fails.
            if (script == "GetUserID.php") return FixtureServer::respond("17");
            if (answers == "none") return FixtureServer::respond("FAIL");
            if (answers == "no stars" && script == "GetUserLevelProgress.php") return FixtureServer::respond("null");
            if (script == "GetUserData.php" && answers == "huge") {
                return FixtureServer::respond(R"({"coins":999999999,"diamonds":999999999,"hearts":9999,)"
                                              R"("MaxHearts":9999,"SuperShots":5,"AdsOff":0})");
            }
            if (script == "GetUserData.php") {
                return FixtureServer::respond(
                    R"({"coins":900,"diamonds":40,"hearts":10,"MaxHearts":10,"SuperShots":5,"AdsOff":0})");
            }
            if (script == "GetUserEquipment.php") return FixtureServer::respond("[[3],[3],[3],[3],[3]]");
            if (script == "GetUserLevelProgress.php") {
                // Only world 0 has stars; any other world gets null, as a world without progress.
                return FixtureServer::respond(request.body.ends_with("world=0") ? "[3,3,3,3,3,3,3,3]" : "null");
            }
            if (script == "GetUserMissions.php")
                return FixtureServer::respond(R"({"currentMission":2,"currentCounter":0})");
            if (script == "GetUserSkill.php") return FixtureServer::respond("1");
            if (script == "GetUserStats.php") {
                return FixtureServer::respond(R"({"totalShoots":0,"totalGoals":0,"topCornerGoals":0,"poleHits":0,)"
                                              R"("bestGoalStreak":0,"maxDistGoal":0,"superShotsDone":0})");
            }
            return FixtureServer::respond(R"({"maxWorld":0,"maxLevel":8})");
        }};
        const ScratchFolder data;
        SaveClass save = careerSave(2);
        if (answers == "huge") {
            save.coins = save.diamonds = 2e9F;
            save.hearts = save.maxHearts = 9999;
        }
        writeSave(data, save);
        // Together with the token file below, this starts the game as already signed in, so no
        // name or password is typed.
        writePreferences(data, R"({"GDPR": 1, "FacebookLogged": 1})");
        data.write("127.0.0.1.sign-in", session.token + "\n");
        const std::string settings = data.write("settings.toml", "web_database.url = '" + database.url() + "/'");
        TestGame game{data, {"--server", server.url(), "--scene", "Home", "--settings", settings}};
        if (answers == "all") {
            ASSERT_TRUE(game.shows(kConflict)) << game.log();
            game.tap(std::string{kConflict} + "/Panel/Compare");
            // The answer for world 0 holds eight threes, and 21 is the worth of seven of them.
            EXPECT_EQ(game.text("Compare/Panel/CloudStars"), "21");
            EXPECT_EQ(game.text("Compare/Panel/CloudCoins"), "900");
        } else if (answers == "huge") {
            ASSERT_TRUE(game.shows(kConflict)) << game.log();
            game.tap(std::string{kConflict} + "/Panel/Compare");
            game.run("wait 1");
            // A float cannot hold 999999999: near a billion its values lie 64 apart, and the
            // closest is 1000000000.
            EXPECT_EQ(game.text("Compare/Panel/CloudCoins"), "1000000000");
            const Json ui = game.ask("ui");
            for (const Json& text : ui["texts"]) {
                const std::string path = text["path"];
                // Texts of other windows are listed too, but only those of the comparison have to
                // fit.
                if (path.find("Compare/") != std::string::npos)
                    EXPECT_TRUE(text["fits"].get<bool>()) << path << " \"" << text["text"].get<std::string>() << '"';
            }
            // A picture is taken only when the variable names a folder; a plain run skips it.
            if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/compare-huge.png", folder);
        } else {
            // The download is thrown away, and the player goes on with this device's copy.
            game.tap("FacebookCanvas/Screen/Exit");
            game.run("until 3 shown Hub");
            EXPECT_EQ(game.state()["player"]["passedLevelsStars"][0].size(), 3);
            EXPECT_THAT(game.log(), Not(HasSubstr("desynch")));
        }
    }
}

TEST(CloudSaveFromTheWebDatabase, ASignInFromTheSettingsSearchesInItsOwnWindowAndMayGoOnWithoutIt) {
    ServerProcess server;
    BareCaller caller{server.port()};
    const SocialSession session = caller.ask(call::SocialSignUp{"Ana", "correct horse"}).value();
    // The account played on another device once, and kept no copy there.
    ASSERT_TRUE(caller.ask(call::LoginWithSocial{session.token}));
    // The id is found and everything else fails, so there is a player to search for but no
    // progress to read.
    const FixtureServer database{[](const FixtureServer::Request& request) -> std::optional<std::string> {
        const bool known = request.path.ends_with("GetUserID.php");
        return FixtureServer::respond(known ? "17" : "FAIL");
    }};
    const ScratchFolder data;
    writeSave(data, careerSave(2));
    writePreferences(data, R"({"GDPR": 1})");
    const std::string settings = data.write("settings.toml", "web_database.url = '" + database.url() + "/'");
    TestGame game{data, {"--server", server.url(), "--scene", "Home", "--settings", settings}};
    // The token is written only after the hub is up, so the sign-in has to start from the settings
    // and not during the launch.
    game.run("until 5 shown Hub");
    // The device remembers the account, so the sign-in asks for nothing.
    data.write("127.0.0.1.sign-in", session.token + "\n");
    game.tap("Economy/TopBar/Settings");
    game.tap("SettingsWindow/Panel/Account");
    game.tap("SocialSignIn/Panel/SignIn");
    game.run("until 5 shown SocialStatus/Panel/Exit");
    EXPECT_FALSE(game.shows("FacebookCanvas/Screen")) << "the login screen has gone for good";
    EXPECT_EQ(game.text("SocialStatus/Panel/Status"), "Your earlier progress could not be read.");
    game.tap("SocialStatus/Panel/Exit");
    game.run("wait 1");
    EXPECT_FALSE(game.shows("SocialStatus"));
    // careerSave(2) gives a list of three entries, so the device's own career came through the
    // failed search.
    EXPECT_EQ(game.state()["player"]["passedLevelsStars"][0].size(), 3);
}

// Three kinds of failure share one limit: a port where nothing should be listening, a server
// frozen after its start, and one that answers with something other than the expected data.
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
        // Waits a little longer than the limit allows, so a window that comes after 10.5 seconds
        // is still found and then fails the check below, which names the url.
        game.run("until 11 shown FacebookCanvas/Screen/TimeOut");
        EXPECT_LE(time() - start, 10.1) << url;
        game.tap("TimeOut/Panel/Play");
        game.run("until 3 shown Hub");
        declineDailyShot(game);
        game.tap("Hub/Career");
        // Five entries are the whole of careerSave(4), so playing on without a server has lost
        // nothing.
        EXPECT_EQ(game.state()["player"]["passedLevelsStars"][0].size(), 5) << url;
    }
    hanging.thaw();
}

} // namespace
} // namespace tc
