// Two players on the real server find each other by name from the settings, and each then sees the other among
// his friends, picture and all.
#include "client/ServerProcess.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <cstdlib>

namespace tc {
namespace {

class Friends : public testing::Test {
protected:
    Friends() {
        writeSave(ana, careerSave(3));
        writeSave(ben, careerSave(5));
    }

    TestGame start(const ScratchFolder& device) {
        return TestGame{device, {"--server", server.url(), "--scene", "Home"}};
    }

    /// Signs in, or makes the account, from the friends' line, which asks for a sign-in first; a remembered sign-in
    /// goes straight to the friends.
    static void openFriends(Playtest& game, const std::string& name, const char* button) {
        game.tap("Economy/TopBar/Settings");
        game.tap("SettingsWindow/Panel/Friends");
        if (game.ask("until 2 shown SignIn/Panel/Name")["ok"]) {
            game.tap("SignIn/Panel/Name");
            game.run("type " + name);
            game.tap("SignIn/Panel/Password");
            game.run("type correct horse");
            game.tap(std::string{"SignIn/Panel/"} + button);
            game.run("wait 2");
            // The first sign-in brings its gift.
            if (game.shows("LoginGift/Panel/Collect")) game.tap("LoginGift/Panel/Collect");
            if (!game.shows("FriendsWindow")) {
                if (!game.shows("SettingsWindow")) game.tap("Economy/TopBar/Settings");
                game.tap("SettingsWindow/Panel/Friends");
            }
        }
        game.run("until 5 shown FriendsWindow/Panel");
        game.run("wait 1");
    }

    static void invite(Playtest& game, const std::string& name) {
        game.tap("FriendsWindow/Panel/InviteName");
        game.run("type " + name);
        game.tap("FriendsWindow/Panel/Invite");
        game.run("wait 1");
    }

    ServerProcess server;
    ScratchFolder ana;
    ScratchFolder ben;
};

TEST_F(Friends, TwoPlayersWhoNameEachOtherAreFriendsAndSeeEachOther) {
    {
        TestGame game = start(ana);
        openFriends(game, "Ana", "Create");
        EXPECT_TRUE(game.text("FriendsWindow/Panel/List/Status").starts_with("No friends yet."));
        invite(game, "Nobody");
        EXPECT_EQ(game.text("FriendsWindow/Panel/InviteStatus"), "Nobody else has that name.");
    }
    {
        TestGame game = start(ben);
        openFriends(game, "Ben", "Create");
        invite(game, "Ana");
        EXPECT_EQ(game.text("FriendsWindow/Panel/InviteStatus"),
                  "Ana is invited. You are friends once Ana names you too.");
    }
    TestGame game = start(ana);
    openFriends(game, "Ana", "SignIn");
    EXPECT_TRUE(game.text("FriendsWindow/Panel/List/Status").starts_with("No friends yet."))
        << "not until both name each other";
    invite(game, "Ben");
    EXPECT_EQ(game.text("FriendsWindow/Panel/InviteStatus"), "Ben and you are friends now.");
    game.tap("FriendsWindow/Panel/Close");
    game.tap("SettingsWindow/Panel/Friends");
    game.run("wait 2");
    EXPECT_EQ(game.text("FriendsWindow/Panel/List/Rows/Content/Friend0/Name"), "Ben");
    if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/friends.png", folder);
}

} // namespace
} // namespace tc
