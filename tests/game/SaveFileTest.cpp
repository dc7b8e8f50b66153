/*
 * Tests the player's save from its bytes up to the running game. The first tests read and write
 * the binary format, both through nrbf and through decodeSave and encodeSave, on fixtures and on
 * streams put together by hand. The next ones turn an old game's scores and stars into today's
 * lists. The rest start a player on a data folder whose files are damaged, short of room or half
 * written, and then look at the player, the files and the captured log.
 */
#include "engine/core/Log.h"
#include "game/career/LevelTable.h"
#include "game/core/GearLists.h"
#include "game/core/OldSave.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "support/PlayerTest.h"
#include "support/PreparedSave.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace tc {
namespace {

using testing::ElementsAre;

std::string fixture(const std::string& name) { return readFile("tests/fixtures/" + name, kMostSaveBytes); }

/// A stream, written by hand: its root is object 1.
struct Stream {
    std::string bytes;

    // Each stream begins with the header record, so a test adds only the records that follow it.
    Stream() { b({0}).i({1, -1, 1, 0}); }
    Stream& b(std::initializer_list<int> values) {
        for (const int value : values) bytes += static_cast<char>(value);
        return *this;
    }
    Stream& i(std::initializer_list<int> values) {
        // Whole numbers go out lowest byte first, and the cast in b keeps just the low eight bits:
        // 400 becomes 0x90, 1, 0, 0.
        for (const int value : values) b({value, value >> 8, value >> 16, value >> 24});
        return *this;
    }
    Stream& s(std::initializer_list<std::string_view> texts) {
        // The length takes a single byte here. The format uses seven bits of each length byte, so
        // a text of 128 characters or more would need a second one and must not be passed in.
        for (const std::string_view text : texts) b({static_cast<int>(text.size())}).bytes += text;
        return *this;
    }
    // Returns a finished copy and leaves the stream itself open.
    std::string end() const { return bytes + '\x0B'; }
};

TEST(SaveFormat, WritesWhatAnIndependentSerializerWrote) {
    const std::string theirs = fixture("career/guardado.octo");
    EXPECT_EQ(nrbf::write(nrbf::read(theirs)), theirs);

    // Ours differs only in its lists' spare room, which comes after the root and the lists' own description.
    const SaveClass record = decodeSave(theirs);
    const std::string ours = encodeSave(record);
    // The first "[]" marks where the two may start to differ. What comes before it must match byte
    // for byte; the rest is compared only by what it decodes to.
    const std::size_t described = theirs.find("[]");
    EXPECT_EQ(ours.substr(0, described), theirs.substr(0, described));
    EXPECT_EQ(decodeSave(ours), record);
}

/// All that a value holds: a list as its items, an array as its items row by row, an instance as its members.
nlohmann::json contentsOf(const nrbf::Graph& graph, const nrbf::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    // Null has to be dealt with before nodeOf, which looks up the object that a value refers to.
    if (nrbf::isNull(value)) return nullptr;

    const nrbf::Node& node = graph.nodeOf(value);
    if (const auto* text = std::get_if<std::string>(&node)) return *text;
    auto contents = nlohmann::json::array();
    if (const auto* array = std::get_if<nrbf::Array>(&node)) {
        for (const nrbf::Value& item : array->items) contents.push_back(contentsOf(graph, item));
        return contents;
    }
    const auto& instance = std::get<nrbf::Instance>(node);
    // Only the start of the name is compared, because the item type follows it.
    if (instance.layout->name.starts_with("System.Collections.Generic.List`1")) {
        // The array behind a list can be longer than the list: only the first `_size` items belong
        // to it, and the others are spare room.
        const nlohmann::json items = contentsOf(graph, instance["_items"]);
        const auto size = std::get<std::int64_t>(instance["_size"]);
        return nlohmann::json(items.begin(), items.begin() + size);
    }
    contents = nlohmann::json::object();
    for (std::size_t i = 0; i < instance.values.size(); ++i) {
        contents[instance.layout->members.at(i).name] = contentsOf(graph, instance.values[i]);
    }
    return contents;
}

TEST(SaveFormat, ReadsEveryValueThatAnIndependentSerializerWrote) {
    for (const char* file : {"career/guardado.octo", "old/systemFileG.octo"}) {
        // The expected contents lie beside each save: "career/guardado.octo" gives "career", and
        // so "career/contents.json".
        const std::string folder = std::string{file}.substr(0, std::string_view{file}.find('/'));
        const nrbf::Graph graph = nrbf::read(fixture(file));
        EXPECT_EQ(contentsOf(graph, graph.root), nlohmann::json::parse(fixture(folder + "/contents.json"))) << file;
    }
    const nrbf::Graph old = nrbf::read(fixture("old/systemFileG.octo"));
    const auto& grid = old.get<nrbf::Array>(old.get<nrbf::Instance>(old.root)["UnlockedEquipsGrid"]);
    // contentsOf flattens a grid into a single row of 40 items, so its shape of 8 by 5 has to be
    // checked here.
    EXPECT_THAT(grid.lengths, ElementsAre(8, 5));
}

TEST(SaveFormat, ReadsOtherLayoutsOfTheSameRecord) {
    // Array 7 holds 3, 2 and 99, but list 6 has size 2, which leaves {3, 2}.
    Stream stream;
    // The root comes last, without member types and from another library; one list serves twice.
    stream.b({15}).i({7, 3}).b({8}).i({3, 2, 99});
    stream.b({2}).i({6}).s({"System.Collections.Generic.List`1[[System.Int32]]"}).i({3});
    stream.s({"_items", "_size", "_version"}).b({9}).i({7, 2, 0});
    // Array 8 has 400 slots: list 6, a null, list 6 again and a run of 397 nulls. The outer list
    // counts only three of them, hence {3, 2}, {} and {3, 2}.
    stream.b({16}).i({8, 400}).b({9}).i({6}).b({10, 9}).i({6}).b({14}).i({397});
    stream.b({12}).i({2}).s({"Another"});
    stream.b({3}).i({1}).s({"DataSaver+SaveClass"}).i({4}).s({"skillLevel", "passedLevelsStars", "adsOff", "energy"});
    // These are the root's values in the order of its member names. The stars are a nested object
    // with a negative id that borrows the layout of object 6 instead of describing its own; the
    // last two values are true for adsOff and null for energy.
    stream.i({2, 4}).b({1}).i({-9, 6}).b({9}).i({8, 3, 0}).b({1, 10});

    const SaveClass record = decodeSave(stream.end());
    EXPECT_EQ(record.skillLevel, 4);
    EXPECT_EQ(record.passedLevelsStars, (PlayerState::Lists{{3, 2}, {}, {3, 2}}));
    EXPECT_TRUE(record.adsOff);
    EXPECT_FALSE(record.energy);
}

// Every stream here must end in a FormatError, not in a crash, a hang or a huge allocation.
TEST(SaveFormat, RefusesHostileStreams) {
    // The largest 32-bit length. Three of them multiplied come to about 2^93, which does not fit
    // in 64 bits either.
    constexpr int kHuge = 0x7FFFFFFF;
    // Opens a root whose only member refers to object 3. It returns a new stream each time, and
    // the caller decides what object 3 is, or leaves it out.
    const auto starsIn = [] {
        return Stream{}.b({3}).i({1}).s({"DataSaver+SaveClass"}).i({1}).s({"passedLevelsStars"}).i({2}).b({9}).i({3});
    };
    Stream deep;
    // Each array has one slot, which holds the next array, so the nesting is nearly 50,000 levels
    // deep.
    for (int id = 1; id < 50'000; ++id) deep.b({16}).i({id, 1});
    // Object 3 refers 50,000 times to object 4, which has 50,000 slots. About 250 kB of references
    // would unfold into 2.5 billion items if each were copied out.
    Stream amplified = starsIn().b({16}).i({4, 50'000}).b({14}).i({50'000}).b({16}).i({3, 50'000});
    for (int i = 0; i < 50'000; ++i) amplified.b({9}).i({4});

    const std::map<std::string, std::string> streams{
        {"a huge run of nulls", Stream{}.b({16}).i({1, kHuge}).b({14}).i({kHuge}).end()},
        {"a run past its array", Stream{}.b({16}).i({1, 2}).b({13, 3}).end()},
        {"a size that overflows", Stream{}.b({7}).i({1}).b({2}).i({3, kHuge, kHuge, kHuge}).b({0, 1}).end()},
        {"a negative length", Stream{}.b({15}).i({1, -1}).b({8}).end()},
        {"a huge string", Stream{}.b({6}).i({1}).b({255, 255, 255, 255, 7}).end()},
        {"endless nesting", deep.end()},
        {"a dangling reference", starsIn().end()},
        {"a list that holds itself", starsIn().b({16}).i({3, 1}).b({9}).i({3}).end()},
        {"one list shared by thousands", amplified.end()},
        {"another root", fixture("old/systemFileG.octo")},
    };
    for (const auto& [what, bytes] : streams) EXPECT_THROW(decodeSave(bytes), nrbf::FormatError) << what;

    const std::string whole = fixture("career/guardado.octo");
    // Cuts a good save short at every seventh length, beginning with no bytes at all.
    for (std::size_t size = 0; size < whole.size(); size += 7) {
        EXPECT_THROW(decodeSave(whole.substr(0, size)), nrbf::FormatError) << size;
    }
}

TEST(OldSaveRules, TurnBestScoresIntoStars) {
    // With this table a score of 300 earns three stars, 200 two and 50 one.
    const std::vector<LevelRow> levels(109, {.star3Req = 300, .star2Req = 200, .star1Req = 50});
    EXPECT_THAT(convertBestScores({0, 300, 200, 40, 50, 199, 900, 0, 300}, levels).stars,
                ElementsAre(3, 3, 2, 1, 1, 3));
    EXPECT_FALSE(convertBestScores({0, 300}, levels).finished);

    const ConvertedCareer whole = convertBestScores(std::vector<int>(109, 50), levels);
    EXPECT_TRUE(whole.finished);
    EXPECT_EQ(whole.stars.size(), 109);
    // A score of 50 is worth one star by the table, so ten of the levels get their three stars by
    // another rule than the score.
    EXPECT_EQ(std::ranges::count(whole.stars, 3), 10);
}

TEST(OldSaveRules, UnlockTheChestItemsThatTheStarsExceed) {
    const auto unlocked = [](int stars, const std::vector<int>& costs) {
        PlayerState::Lists gear;
        fillGearLists(gear, {3, 1, 3, 3});
        unlockChestItems(gear, stars, costs);
        return gear;
    };
    // The four costs unlock four items, shown as 1. The second list has a single item, already at
    // 3, and so gains nothing.
    EXPECT_EQ(unlocked(40, {10, 10, 15, 4}), (PlayerState::Lists{{3, 1, 1}, {3}, {3, 1, 0}, {3, 1, 0}}));
    // A cost must be exceeded, not just reached: 20 stars do not unlock the item that costs 20,
    // nor the cheaper one behind it.
    EXPECT_EQ(unlocked(20, {20, 5}), unlocked(0, {}));
}

class Saving : public PlayerTest {
protected:
    /// No file may grow past `bytes` while `action` runs.
    static void withRoomFor(rlim_t bytes, const std::function<void()>& action) {
        // The limit holds for the whole process. Passing it raises SIGXFSZ, which would end the
        // test run, so the signal is ignored first and the write fails with an error instead. Only
        // the soft limit is lowered, because an ordinary process may raise that again up to the
        // hard one.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        action();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

    const log::Capture log;
};

TEST_F(Saving, AFullDiskKeepsWhatWasThere) {
    DataSaver& player = startPlayer();
    player.coins = 10;
    player.SaveData();
    player.coins = 20;
    // 20 bytes are too few for the save and for the preferences alike, hence two failures in the
    // log beside the one earlier success.
    withRoomFor(20, [&] {
        player.SaveData();
        prefs().setInt("SessionNumber", 50);
    });
    EXPECT_EQ(log.count("DataSaved"), 1);
    EXPECT_EQ(log.count("Could not write"), 2);
    EXPECT_EQ(readSave(data).coins, 10);
    // A second Preferences object reads the file itself, not the 50 that was set in memory.
    EXPECT_EQ(Preferences{data.file("preferences.json")}.getInt("SessionNumber"), 1);
}

TEST_F(Saving, AKillAtAnyMomentLeavesAWholeSave) {
    writeSave(data, careerSave(14));
    for (int round = 0; round < 40; ++round) {
        DataSaver& player = startPlayer();
        ASSERT_EQ(player.GetMaxLevel(), 15);
        // The saver below keeps diamonds 50 above coins in each record it writes, so a file mixed
        // from two saves would break this sum.
        ASSERT_EQ(player.diamonds, player.coins + 50);

        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child process enters this loop, and it leaves it only by being killed.
        while (saver == 0) {
            player.diamonds = ++player.coins + 50;
            player.SaveData();
        }
        // The pause grows from 1000 to 6343 microseconds over the rounds, so that the kill lands
        // at different points of a write.
        usleep(1000 + round * 137);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that it cannot write any more while the next round
        // loads.
        waitpid(saver, nullptr, 0);
    }
    EXPECT_EQ(log.count("save not found"), 0);
}

TEST_F(Saving, EveryUnreadableSaveIsKept) {
    for (const char* damaged : {"first", "second"}) {
        data.write("guardado.octo", damaged);
        // Saving after the failed load puts a good file in place, which the next round overwrites
        // with its own damage. The second unreadable file must then take a new name and not
        // replace the first.
        startPlayer().SaveData();
    }
    EXPECT_EQ(log.count("Could not load guardado.octo"), 2);
    EXPECT_EQ(data.read("guardado.octo.unreadable"), "first");
    EXPECT_EQ(data.read("guardado.octo.unreadable-2"), "second");
    EXPECT_EQ(readSave(data).diamonds, 50);
}

TEST_F(Saving, ARecordWithHolesIsMendedAndTheRestKept) {
    SaveClass save = careerSave(1);
    save.coins = 700;
    save.diamonds = std::numeric_limits<float>::quiet_NaN();
    save.hearts = 4;
    save.passedLevelsStars = {{3, 9, -1}};
    save.passedLevelsSkillLevel = {};
    save.lastGoalPoints = {2};
    // Four lists of the wrong length, the first with two items at 3, the last with a value out of
    // range, and no fifth list at all.
    save.equipments = {{2, 3, 3}, {0, 2}, {}, {7}};
    save.currentStage = save._maxWorld = save.skillLevel = save.currMission = 5000;
    // February 30th has the form of a date but does not exist.
    save.energy = {{2029, 2, 30}, 4};
    writeSave(data, save);

    const DataSaver& player = startPlayer();
    EXPECT_EQ(player.coins, 700);
    EXPECT_EQ(player.diamonds, 0);
    EXPECT_EQ(player.hearts, 4) << "an impossible date earns nothing";
    EXPECT_EQ(player.currentStage, 0);
    EXPECT_EQ(player.GetMaxLevel(), 0);
    EXPECT_EQ(player.skillLevel, kTopSkill);
    EXPECT_LT(player.currMission, 100);
    // Stars are clamped one by one: 9 becomes 3 and -1 becomes 0.
    EXPECT_THAT(player.passedLevelsStars.at(0), ElementsAre(3, 3, 0));
    EXPECT_EQ(player.passedLevelsSkillLevel.size(), 1);
    EXPECT_THAT(player.lastGoalPoints, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    for (const std::vector<int>& items : player.equipments) {
        EXPECT_EQ(items.size(), 15);
        // Exactly one 3 per list, whatever was loaded: the empty and the missing list gain one,
        // and {2, 3, 3} keeps the first of its two.
        EXPECT_EQ(std::ranges::count(items, 3), 1);
    }
    EXPECT_EQ(player.equipments.at(0).at(1), 3);
    EXPECT_EQ(std::ranges::count(player.equipments.at(4), 2), 14) << "every skin is owned";
}

TEST_F(Saving, TheOldSaveGoesOnlyOnceTheNewOneIsWritten) {
    data.write("systemFileG.octo", "not a save");
    EXPECT_EQ(startPlayer().coins, 0);
    EXPECT_EQ(data.read("systemFileG.octo"), "not a save");

    data.write("systemFileG.octo", fixture("old/systemFileG.octo"));
    // 500 bytes do not hold the new save. The old one is still converted, so the player has its
    // 900 coins, but it must stay on disk as the only copy.
    withRoomFor(500, [&] { EXPECT_EQ(startPlayer().coins, 900); });
    EXPECT_TRUE(fileExists(data.file("systemFileG.octo")));

    // With room again, the same conversion runs from the start, and this time the old file goes.
    DataSaver& player = startPlayer();
    EXPECT_FALSE(fileExists(data.file("systemFileG.octo")));
    EXPECT_EQ(readSave(data), player.record());
    player.GiveReward();
    EXPECT_EQ(player.coins, 900 + 6 * 500);
}

TEST_F(Saving, PreferencesOutlastTheRunAndSurviveAnyFile) {
    const std::string file = data.file("other.json");
    Preferences written{file};
    // A float without a fraction has to come back as a float, which the comparison of the entries
    // below checks.
    written.setFloat("Whole", 2);
    written.setString("Text", "«ñ»\n\"");
    written.setInt("Gone", 1);
    written.remove("Gone");
    EXPECT_EQ(Preferences{file}.entries(), written.entries());
    // Asking for a text as a whole number gives the fallback.
    EXPECT_EQ(written.getInt("Text", 7), 7);

    // No text, bytes that are not UTF-8, an array in place of an object, a number too large for a
    // double, and nesting deep enough to exhaust a recursive parser. Each must give empty
    // preferences and one line in the log.
    for (const std::string& damaged : {std::string{}, std::string{"\xFF\x01"}, std::string{"[1]"},
                                       std::string{R"({"GDPR": 1e999})"}, std::string(500'000, '[')}) {
        data.write("other.json", damaged);
        EXPECT_TRUE(Preferences{file}.entries().empty());
    }
    EXPECT_EQ(log.count("Could not load the preferences"), 5);
    // In a file that can be read, only the unusable entries are dropped: the array and the number
    // too large for an int go, and GDPR stays.
    data.write("other.json", R"({"GDPR": 1, "Odd": [], "Large": 99999999999})");
    EXPECT_EQ(Preferences{file}.entries(), (Preferences::Entries{{"GDPR", 1}}));
}

} // namespace
} // namespace tc
