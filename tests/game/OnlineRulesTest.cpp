/*
 * Checks how an online player's profile survives as JSON and how the computer rival's shots are
 * weighted. A profile goes out through toJson and comes back through readProfile under kLimits;
 * the tests then spoil single fields of that JSON to tell the faults that fall back to a default
 * from those that leave no profile at all. The rival's part needs no running game: BotDraws
 * returns a plain list of point values, and the test counts how many of them score.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "game/worldcup/online/PlayerParameters.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;
using Fase = MultiplayerGameplayManager::MultiplayerFase;

// Each limit is a count, so the highest index that passes is one less: premium kit 2 and skin 14
// in kDressed are the last ones accepted, while kit 3 and ball 15 are refused further down.
const ProfileLimits kLimits{.premiumKits = 3, .balls = 15, .boots = 15, .skins = 15};

const PlayerParameters kDressed{.TeamKey = 17,
                                .PlayerNick = "Núria",
                                .Reward = {.PeloName = "Crest", .Color = {0.2F, 0.4F, 0.6F, 1}, .UseColor = true},
                                .PremiumCloth = 2,
                                .VictoryAnim = 3,
                                .BallUsing = 11,
                                .BotasUsing = 4,
                                .PielUsing = 14};

// The ordered JSON type keeps the keys as toJson wrote them; the default one would sort them and
// hide a change of field order.
Json fieldsOf(const PlayerParameters& profile) { return Json::parse(toJson(profile)); }

std::optional<PlayerParameters> read(const Json& json) { return readProfile(json.dump(), kLimits); }

TEST(OnlineProfile, AProfileCrossesWholeInItsFieldOrderAndMissingKeysKeepANewRecordsValues) {
    EXPECT_EQ(readProfile(toJson(kDressed), kLimits), kDressed);
    std::vector<std::string> keys;
    const Json fields = fieldsOf(kDressed);
    for (const auto& [key, value] : fields.items()) keys.push_back(key);
    // kDressed sets none of the three texture fields, yet their keys are expected: a profile is
    // written whole, defaults included.
    EXPECT_THAT(keys, testing::ElementsAre("TeamKey", "PlayerNick", "Reward", "PremiumCloth", "VictoryAnim",
                                           "BallUsing", "BotasUsing", "PielUsing", "BallUsingTexture",
                                           "BotasUsingTexture", "PielUsingTexture"));
    EXPECT_EQ(read(Json{{"TeamKey", 17}}), PlayerParameters{.TeamKey = 17});
}

TEST(OnlineProfile, NothingComesOfATextThatIsNoProfileOrNamesNoTeam) {
    // Team 32 is just past the range. 4294967300 is 2^32 + 4 and would turn into team 4 if it were
    // cut to 32 bits before the check; 18446744073709551615 is 2^64 - 1 and would turn into -1.
    for (const char* text : {"", "garbage", "[1, 2]", "17", "{\"TeamKey\": 32}", "{\"TeamKey\": -1}",
                             "{\"TeamKey\": 4.5}", "{\"TeamKey\": \"4\"}", "{\"TeamKey\": 4294967300}",
                             "{\"TeamKey\": null}", "{\"TeamKey\": 18446744073709551615}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readProfile(text, kLimits), std::nullopt);
    }
}

TEST(OnlineProfile, WhatThisGameCannotShowFallsBackAndANickIsCleanedAndCut) {
    Json json = fieldsOf(kDressed);
    // Kit 3 and ball 15 equal their limits, so they test the first index that is out of range.
    json["PremiumCloth"] = 3;
    json["BallUsing"] = 15;
    json["BotasUsing"] = -2;
    json["PielUsing"] = "seven";
    json["VictoryAnim"] = -4;
    json["PlayerNick"] = "A\nB\x1b[31m" + std::string(60, 'x');
    // Red 7 is clamped to 1 and green -1 to 0; blue, which is text, and the missing alpha both
    // come out as 1.
    json["Reward"]["Color"] = {{"r", 7}, {"g", -1}, {"b", "blue"}};
    json["Reward"]["PeloName"] = std::string(500, 'h');
    const PlayerParameters profile = read(json).value();
    EXPECT_EQ(profile.PremiumCloth, 0);
    EXPECT_EQ(profile.BallUsing, 0);
    EXPECT_EQ(profile.BotasUsing, 0);
    EXPECT_EQ(profile.PielUsing, 0);
    EXPECT_EQ(profile.VictoryAnim, 0);
    // Cleaning comes before cutting: the line break and the escape byte go, "AB[31m" keeps 6
    // letters, and 19 of the 60 x's fill the nick up to 25.
    EXPECT_EQ(profile.PlayerNick, "AB[31m" + std::string(19, 'x'));
    EXPECT_EQ(profile.Reward.Color, (Color{1, 0, 1, 1}));
    EXPECT_EQ(profile.Reward.PeloName.size(), std::size_t{PlayerParameters::kCosmeticLetters});
}

/// The share of draws that score, as a fraction of the list.
std::pair<long, std::size_t> scoring(const std::vector<int>& draws) {
    return {std::ranges::count_if(draws, [](int points) { return points > 0; }), draws.size()};
}

TEST(ComputerRival, ItsOddsFollowThePhaseItsStreakAndItsDifficulty) {
    struct Case {
        const char* what;
        Fase fase;
        int streak;
        bool easy;
        bool hard;
        std::pair<long, std::size_t> odds;
    };
    // Three draws score in every row, and only the misses around them change. A plain free kick
    // has 1 miss, a wall adds 2 and a moving board 2 more, which gives 3 in 8. The hard rival has
    // no miss up to streak 2, even with wall and board.
    const std::vector<Case> cases{
        {"free kick", {}, 1, false, false, {3, 4}},
        {"wall", {.Barrera = true}, 1, false, false, {3, 6}},
        {"wall and moving board", {.DianaMovil = true, .Barrera = true}, 1, false, false, {3, 8}},
        {"easy, plain, streak 4", {}, 4, true, false, {3, 14}},
        {"easy, plain, streak 2", {}, 2, true, false, {3, 6}},
        {"easy, wall", {.Barrera = true}, 1, true, false, {3, 8}},
        {"hard, streak 1", {.DianaMovil = true, .Barrera = true}, 1, false, true, {3, 3}},
        {"hard, streak 2", {}, 2, false, true, {3, 3}},
        {"hard, streak 3", {.Barrera = true}, 3, false, true, {3, 4}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(scoring(MultiplayerGameplayManager::BotDraws(each.fase, each.streak, each.easy, each.hard)),
                  each.odds);
    }
    // Equal odds could hide other points or another order, so one list is compared item by item.
    EXPECT_THAT(MultiplayerGameplayManager::BotDraws({.Diana = true}, 1, false, false),
                testing::ElementsAre(0, 50, 100, 150));
}

} // namespace

} // namespace tc
