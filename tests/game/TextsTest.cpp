// The localization table: how it is read, and that the game's own is complete.
#include "engine/assets/Assets.h"
#include "game/core/CsvSheet.h"
#include "game/core/Localization.h"
#include "game/core/extensions/Strings.h"
#include "platform/device/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

namespace tc {
namespace {

using Cells = std::vector<std::string>;

TEST(Texts, CellsAreSplitAsTheTableHasThem) {
    // Quotes keep a comma inside a cell and are removed themselves, while a doubled quote inside
    // stays doubled. A cell whose quote is never closed is lost with the rest of its line. Blanks
    // around a cell are kept, and an empty line still has one empty cell.
    const std::map<std::string, Cells> lines{
        {R"(a,"b, c",d)", {"a", "b, c", "d"}},
        {R"("say ""hi"" now")", {R"(say ""hi"" now)"}},
        {R"(a,"open,b)", {"a"}},
        {"a,, b", {"a", "", " b"}},
        {R"(a,",b)", {"a", "", "b"}},
        {"", {""}},
    };
    for (const auto& [line, cells] : lines) EXPECT_EQ(CsvRow{line}.itemList, cells) << line;
    // Only three lines hold text, yet four rows are counted: a blank line makes a row of its own
    // and isn't skipped.
    EXPECT_EQ(CsvSheet{"a\r\nb\r\rc\n"}.csvRowList.size(), 4);
}

TEST(Texts, LookUpsFallBackToEnglishOnlyForAnEmptyCellOrLanguage) {
    Localization::Initialize();
    // A stands twice and its first row wins. B has an empty Spanish cell, which falls back to
    // English, but C has no Spanish cell at all, which counts as not found. In D, GetString turns
    // {0} into a line break and doubled braces into single ones, and leaves {1} and unpaired
    // braces alone.
    Localization::Parse("Key,English,Spanish\nA,one,uno\nA,again,otra\nB,two,\nC,short\nD,x{0}{{y}},{1} { {0");
    const std::vector<std::array<const char*, 3>> cases{
        {"Spanish", "A", "uno"},           {"Spanish", "B", "two"},           {"Klingon", "A", "one"},
        {"Spanish", "C", "Key not found"}, {"Klingon", "Z", "Key not found"}, {"English", "D", "x\n{y}"},
        {"Spanish", "D", "{1} { {0"},
    };
    for (const auto& [language, key, text] : cases) EXPECT_EQ(Localization::GetString(language, key), text) << key;
    // GetNotif puts its argument where GetString puts the line break.
    EXPECT_EQ(Localization::GetNotif("English", "D", "7"), "x7{y}");
}

// The folder is relative, so the tests have to run from the directory that holds content and src;
// the iterator throws if the folder isn't there.
std::vector<std::filesystem::path> filesUnder(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::string contentOf(const std::filesystem::path& file) { return readFile(file, std::size_t{1} << 24U); }

TEST(Texts, EveryKeyHasOneRowInSixLanguages) {
    const Cells header{"Key", "English", "Spanish", "French", "German", "Portuguese", "Italian"};
    for (const auto& file : filesUnder("content/texts")) {
        EXPECT_EQ(CsvSheet{contentOf(file)}.csvRowList.at(0).itemList, header) << file;
    }

    // Matches the brace forms that a text may contain. They are cut out of a cell, and a brace
    // that is left over is an error: "x{0}{{y}}" leaves "xy", but "{1}" stays whole and is
    // reported.
    const std::regex placeholder{R"(\{0\}|\{\{|\}\})"};
    std::set<std::string> keys;
    for (const CsvRow& row : CsvSheet{assets::text("Localization").value()}.csvRowList) {
        const std::string& key = row.itemList.at(0);
        EXPECT_TRUE(keys.insert(key).second) << key << " is in the table twice";
        // A row has seven cells, the key and six languages. An unquoted comma in a text would
        // split it and make eight.
        EXPECT_EQ(row.itemList.size(), header.size()) << key << ": is a comma not quoted?";
        for (const std::string& cell : row.itemList) {
            EXPECT_NE(cell.find_first_not_of(' '), std::string::npos) << key << " has an empty cell";
            if (cell.find_first_of("{}") == std::string::npos) continue;
            EXPECT_EQ(std::regex_replace(cell, placeholder, "").find_first_of("{}"), std::string::npos)
                << key << " has a malformed placeholder";
        }
    }
}

/// Keys are told by their form, "Area.Name". One that is completed by code, as in `"Tips." + number` or
/// "Tips.{}", must at least begin a key; the whole-game tests catch the rest, as they fail on a missing text.
TEST(Texts, EveryKeyThatTheGameUsesIsInTheTable) {
    std::set<std::string> keys;
    for (const CsvRow& row : CsvSheet{assets::text("Localization").value()}.csvRowList) keys.insert(row.itemList.at(0));

    // The first group is the key, whose name part may be missing, as in "Tips."; the second is a
    // format tail, as in "Tips.{}". A match on the second group marks the key as partial.
    const std::regex keyForm{R"(([A-Z]+[a-z]\w*\.(?:[A-Z0-9][\w.]*)?)(\{.*)?)"};
    int uses = 0;
    const auto check = [&](const std::filesystem::path& file, const std::string& text, bool goesOn) {
        std::smatch parts;
        if (text.find('.') == std::string::npos || text.starts_with("System.")) return;
        if (!std::regex_match(text, parts, keyForm)) return;
        ++uses;
        const std::string key = parts[1];
        // The set is sorted, so if any key begins with this text, the first key not less than it
        // does too. One look-up therefore serves both whole and partial keys.
        const auto nearest = keys.lower_bound(key);
        const bool partial = goesOn || parts[2].matched || key.ends_with('.');
        EXPECT_TRUE(nearest != keys.end() && (partial ? nearest->starts_with(key) : *nearest == key))
            << file << " uses " << text;
    };

    for (const auto& file : filesUnder("src")) {
        std::istringstream source{contentOf(file)};
        for (std::string line; std::getline(source, line);) {
            if (Extensions2::Trim(line).starts_with("//")) continue;
            const Cells pieces = Extensions2::SplitAndTrim(line, {"\""});
            // The first and last pieces lie outside the quotes. All between them are tried, even
            // the code between two literals, since keyForm turns away what doesn't look like a
            // key. A plus sign after a literal means that code completes it.
            for (std::size_t i = 1; i + 1 < pieces.size(); ++i) check(file, pieces[i], pieces[i + 1].starts_with('+'));
        }
    }
    for (const auto& file : filesUnder("content/tables")) {
        for (const std::string& cell : Extensions2::SplitAndTrim(contentOf(file), {",", "\n"}))
            check(file, cell, false);
    }
    // Without this, a search that finds no keys at all would pass.
    EXPECT_GT(uses, 10) << "the search itself is broken";
}

} // namespace
} // namespace tc
