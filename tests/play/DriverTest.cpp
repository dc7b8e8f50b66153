/*
 * Checks the means by which the other play tests work the game: commands that act like a finger or
 * a keyboard, and launches that have to fail with a clear message. Commands expected to succeed go
 * through run, while ask hands back the answer so that a refusal can be examined.
 */
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

using testing::HasSubstr;

TEST(Driver, WorksTheKitAsAFingerWould) {
    const ScratchFolder data;
    TestGame game{data, {"--scene", "Kit", "--offline"}};

    game.run("swipe 0.1 0.8 0.06 0.8 0.2");
    game.run("wait 3");
    EXPECT_FALSE(game.shows("Row 1")) << "the list glides on";
    // Ends lower on the list after a slower stroke than the first, bringing row 12 within reach of
    // the tap.
    game.run("swipe 0.3 0.8 0.05 0.8 0.9");
    game.run("wait 3");
    game.run("tap Row 12/Buy");
    EXPECT_FALSE(game.shows("Row 12"));

    game.run("tap Canvas/Open");
    game.run("wait 0.5");
    // The control exists but lies under the open window, so the tap is refused and the answer
    // names what covers it.
    EXPECT_THAT(game.ask("tap Second")["error"].dump(), HasSubstr("covered by Canvas/Window"));
    game.run("tap Panel/Name");
    game.run("type Zoë!");
    // Only the exclamation mark may go; the two-byte letter before it has to stay whole.
    game.run("key backspace");
    EXPECT_EQ(game.text("Name/Text"), "Zoë");
    EXPECT_LE(game.run("shot {}", data.file("kit.png"))["drawCalls"], 20);

    game.run("tap Panel/Close");
    game.run("wait 0.5");
    EXPECT_FALSE(game.shows("Window"));
    for (const char* nonsense :
         {"dance", "wait soon", "wait -1", "swipe 1 0.5 0.5", "tap Nothing", "shot /no/such/folder.png"}) {
        // Each one has to be refused without ending the game, or the next could not be asked.
        EXPECT_EQ(game.ask(nonsense)["ok"], false) << nonsense;
    }
}

TEST(Driver, BadFlagsAndSettingsGiveOneLineThatNamesThem) {
    const ScratchFolder data;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--sise", "1"}, "--sise"},
        {{"--size", "tall"}, "--size"},
        {{"--now", "noon"}, "--now"},
        {{"--server", "example.org"}, "example.org"},
        {{"--settings", data.file("none.toml")}, "none.toml"},
        {{"--settings", data.write("typo.toml", "[window]\nsise = 1")},
         "line 2: there is no setting named window.sise"},
        {{"--settings", data.write("kind.toml", "developer = 1")}, "developer must be true or false"},
        {{"--settings", data.write("broken.toml", "\n[window")}, "broken.toml, line 2"},
        {{"--settings", data.write("far.toml", "[server]\nrooms_port = 70000")}, "rooms_port must be a port number"},
        {{"--settings", data.write("below.toml", "[server]\nrooms_port = -1")}, "rooms_port must be a port number"},
    };
    // Playtest is used directly because these launches are meant to fail. Exactly one line break
    // means the message stands alone, with no second complaint after it.
    for (const auto& [flags, named] : cases) {
        Playtest game{data.path(), flags};
        EXPECT_NE(game.quit(), 0);
        EXPECT_THAT(game.log(), HasSubstr(named));
        EXPECT_EQ(std::ranges::count(game.log(), '\n'), 1) << game.log();
    }
    const TestGame withTheExample{data, {"--settings", "content/settings.toml"}};
}

TEST(Driver, TheGameExplainsAMissingDisplay) {
    const ScratchFolder data;
    // Both variables are removed and the Wayland name points to no display, so the test also works
    // on a desktop that has one.
    ChildProcess game{{"env", "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none",
                       siblingProgram("topcorner"), "--data-dir", data.path()}};
    EXPECT_EQ(game.finish(), 1);
    EXPECT_THAT(game.log(), HasSubstr("no display"));
}

} // namespace
} // namespace tc
