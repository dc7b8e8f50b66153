/*
 * Checks the World Cup's rules and records: group tables, the bracket, simulated scores, the
 * calendar, and the reading of stored cups. The main test plays 2000 seeded tournaments from the
 * groups up to the final, recounts the tables from the result texts and follows the player through
 * each round. The record tests write a cup to JSON, damage it in one place and expect
 * readDataMundial to refuse it while salvageDataMundial still rescues the teams bought.
 */
#include "game/worldcup/Calendar.h"
#include "game/worldcup/CupRecords.h"
#include "support/PreparedCup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace tc {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Works a team's line of the table out again, from the result texts alone.
TeamInfo recount(const DataMundial& cup, int key) {
    TeamInfo team;
    for (int day = 1; day <= kMatchdays; ++day) {
        const std::string& text = cup.PlayerGroupResults.at(matchSlot(key, day));
        // A text such as "125 - 50" gives 125, as stoi stops at the blank, and the second number
        // begins three characters after the separator's start.
        MatchScore score{std::stoi(text), std::stoi(text.substr(text.find(" - ") + 3))};
        // The text puts the team with the lower key first, so it is turned round for the other
        // team.
        if (groupRival(key, day) < key) score = score.reversed();
        team.golesFavor += score.first;
        team.golesContra += score.second;
        team.partidosGanados += static_cast<int>(score.first > score.second);
        team.partidosEmpatados += static_cast<int>(score.first == score.second);
    }
    team.puntos = 3 * team.partidosGanados + team.partidosEmpatados;
    return team;
}

// An ASSERT that fails leaves only this function, so the caller has to look at HasFailure itself
// to stop.
void expectTablesAddUp(const DataMundial& cup) {
    for (int key = 0; key < kTeamCount; ++key) {
        const Group& group = cup.group(groupOf(key));
        const TeamInfo& team = group.at(key % kGroupSize);
        const TeamInfo counted = recount(cup, key);
        ASSERT_EQ(team.played(), kMatchdays);
        ASSERT_EQ(std::tie(team.puntos, team.partidosGanados, team.golesFavor, team.golesContra),
                  std::tie(counted.puntos, counted.partidosGanados, counted.golesFavor, counted.golesContra));
        // A team with more points must have the smaller rank. Level teams pass, and so does a team
        // compared with itself.
        for (const TeamInfo& other : group)
            ASSERT_TRUE(team.puntos <= other.puntos || team.clasificacion < other.clasificacion);
    }
}

// Writes each seat as the group's letter and the team's rank there, so the winner of group C
// becomes "C1 ".
std::string seatsOf(const DataMundial& cup) {
    std::string seats;
    for (const int key : cup.octavosTeams)
        seats += fmt::format("{:c}{} ", 'A' + groupOf(key), cup.group(groupOf(key)).at(key % kGroupSize).clasificacion);
    return seats;
}

// Changes only the first occurrence. The text has to contain it, or else replace throws.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(WorldCupRules, OverManyTournamentsTheTablesAddUpAndTheBracketFollowsThem) {
    const TeamTable teams = plainTeams();
    // Stops at the first seed that fails. The remainder lets each team in turn be the player's.
    for (int seed = 0; seed < 2000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        DataMundial cup = newCup(seed % kTeamCount);
        std::set<int> rivals;
        int scored = 0;
        while (const auto rival = nextRival(cup)) {
            rivals.insert(*rival);
            const MatchScore played = simulateMatch(3, 1, random);
            scored += played.first;
            // Passes the day being played and moves the cup on to the next, which is how nextRival
            // comes to an end after three rivals.
            playMatchday(cup, cup.jornada++, played, random);
        }
        EXPECT_EQ(rivals.size(), 3U);
        EXPECT_EQ(recount(cup, cup.keyPlayer).golesFavor, scored);
        expectTablesAddUp(cup);

        DeterminarOctavos(cup);
        // Neighbours meet, so C1 plays D2. Each half holds one team from every group, so two from
        // the same group can't meet again before the final.
        EXPECT_EQ(seatsOf(cup), "C1 D2 A1 B2 E1 F2 G1 H2 B1 A2 D1 C2 F1 E2 H1 G2 ");
        cup.setPhase(CupPhase::RoundOf16);
        for (bool alive = qualifies(cup, cup.keyPlayer); alive && cup.phase() != CupPhase::Final;) {
            // A copy, because settleRound moves the cup on to the next phase, whose list is
            // compared with this one below.
            const std::vector<int> before = cup.teamsOf(cup.phase());
            // Entries 2n and 2n + 1 play tie n, and its winner becomes entry n of the next round:
            // entry 5 plays entry 4 for place 2.
            const int tie = playersEntry(cup) / 2;
            const int rival = nextRival(cup).value();
            alive = random.range(0, 4) > 0;
            settleRound(cup, teams, alive, random);

            const std::vector<int>& after = cup.teamsOf(cup.phase());
            ASSERT_EQ(after.size() * 2, before.size());
            EXPECT_EQ(after.at(tie), alive ? cup.keyPlayer : rival);
            for (std::size_t i = 0; i < after.size(); ++i)
                EXPECT_TRUE(after[i] == before[2 * i] || after[i] == before[2 * i + 1]);
        }
    }
}

// Team 3 leads with 5 points despite a difference of -500. Team 2 follows with +25. Teams 0 and 1
// are level on points and at a difference of 0, so the lower key goes first, although team 1
// scored 900.
TEST(WorldCupRules, LevelTeamsAreRankedByDifferenceAndThenByKeyButNeverByScoring) {
    Group group = newCup(0).A;
    for (TeamInfo& team : group) team.puntos = 4;
    group[1].golesFavor = group[1].golesContra = 900;
    group[2].golesFavor = 25;
    group[3].golesContra = 500;
    group[3].puntos = 5;
    DeterminarClasificacion(group);

    std::vector<int> ranks;
    for (const TeamInfo& team : group) ranks.push_back(team.clasificacion);
    EXPECT_THAT(ranks, ElementsAre(3, 4, 2, 1));
}

TEST(WorldCupRules, StrengthBoundsTheSimulatedScoresAndFavouritesCanStillLose) {
    Random random{7};
    std::set<int> weak;
    std::set<int> strong;
    int upsets = 0;
    int firstOfEquals = 0;
    constexpr int kTies = 4000;
    for (int i = 0; i < kTies; ++i) {
        const MatchScore score = simulateMatch(1, 3, random);
        weak.insert(score.first);
        strong.insert(score.second);
        upsets += static_cast<int>(firstSideWins(2, 3, random));
        firstOfEquals += static_cast<int>(firstSideWins(1, 1, random));
    }
    // These are all the scores that a side of strength 1 reaches against one of strength 3, while
    // the stronger side goes from 0 up to 500.
    EXPECT_THAT(weak, ElementsAre(0, 25, 125, 150, 175));
    EXPECT_EQ(*strong.begin(), 0);
    EXPECT_EQ(*strong.rbegin(), 500);
    EXPECT_GT(upsets, 0);
    // Strength 2 beats strength 3 in fewer than 200 of the 4000 ties, but not in none.
    EXPECT_LT(upsets, kTies / 20);
    // Equal sides have to share the ties: 2000 wins, give or take 160, so being named first brings
    // no advantage.
    EXPECT_NEAR(firstOfEquals, kTies * 0.5, kTies * 0.04);
}

// Matches count from 0 within their phase: 47 is the last of the 48 group matches. The final's
// list ends at 1, so 2 and -1 find nothing, and neither does a cup without a phase.
TEST(WorldCupCalendar, GivesEachMatchItsDateAndVenue) {
    const std::tuple<CupPhase, int, const char*> cases[] = {{CupPhase::Groups, 5, "June 25, 2018 at 6"},
                                                            {CupPhase::Groups, 47, "June 28, 2018 at 4"},
                                                            {CupPhase::RoundOf16, 3, "June 30, 2018 at 9"},
                                                            {CupPhase::Final, 1, "July 15, 2018 at 2"},
                                                            {CupPhase::Final, 2, ""},
                                                            {CupPhase::Final, -1, ""},
                                                            {CupPhase::None, 0, ""}};
    for (const auto& [phase, match, expected] : cases) {
        const auto fixture = findFixture(phase, match);
        EXPECT_EQ(fixture ? fmt::format("{} at {}", fixture->date, fixture->venue) : "", expected);
    }
}

TEST(WorldCupRecords, KeepTheirFieldsInOrderAndFillInMissingOnes) {
    const std::string stored = toJson(cupAt(CupPhase::SemiFinals, 9));
    // Reading and writing again gives the same text, so no field is lost or moved.
    EXPECT_EQ(toJson(readDataMundial(stored).value()), stored);
    EXPECT_TRUE(stored.starts_with(R"({"A":[{"name":"","nameAbreviado":"","key":0,"bandera":null,)"));
    EXPECT_THAT(stored, HasSubstr(R"("liguilla":false,"jornada":4,"octavos":false,"cuartos":false,"semis":true,)"));
    EXPECT_EQ(toJson(readDataMundial("{}").value()), toJson(DataMundial{}));
    // The fields are given out of order and in part; they come back in their fixed order, with the
    // missing ones at their defaults.
    EXPECT_EQ(toJson(readMatchRecord(R"({"tirosRival":3,"tirosPlayer":2,"rival":7})").value()),
              R"({"seHaIdoDespuesDePerder":false,"puntuacionPlayer":0,"puntuacionRival":0,)"
              R"("tirosPlayer":2,"tirosRival":3,"rival":7})");
}

TEST(WorldCupRecords, ADamagedOneIsRefusedButThePlayerKeepsHisTeams) {
    DataMundial cup = newCup(9);
    cup.paisesComprados = {9, 30};
    const std::string sound = toJson(cup);
    // Each pair spoils one thing in a sound record. 32 is one past the last team, and 4294967305
    // is 2^32 + 9, which would pass as 9 if it were cut to 32 bits. An online key of -1 is allowed
    // but -2 isn't. The third pair breaks off the text's end, and others shorten a list or leave
    // the cup without a phase.
    const std::pair<const char*, const char*> damages[] = {
        {R"("keyPlayer":9)", R"("keyPlayer":32)"},
        {R"("keyPlayer":9)", R"("keyPlayer":4294967305)"},
        {R"("keyPlayerOnline":-1})", R"("keyPl)"},
        {R"("keyPlayerOnline":-1)", R"("keyPlayerOnline":-2)"},
        {R"("key":5)", R"("key":6)"},
        {R"("dificultadIA":1)", R"("dificultadIA":0)"},
        {R"("puntos":0)", R"("puntos":"many")"},
        {R"("H":)", R"("I":)"},
        {R"("jornada":1)", R"("jornada":0)"},
        {R"("liguilla":true)", R"("liguilla":false)"},
        {R"("finalTeams":[0,0])", R"("finalTeams":[0])"},
        {R"("finalTeams":[0,0])", R"("finalTeams":[0,-1])"},
        {R"(Results":["",)", R"(Results":[)"},
        {"[9,30]", "[9,77,30,9]"},
    };
    for (const auto& [from, to] : damages) {
        const std::string damaged = replaced(sound, from, to);
        EXPECT_FALSE(readDataMundial(damaged)) << to;
        // The teams bought are found even in text that is no longer valid JSON. From the last
        // pair, 77 is dropped as no team and the second 9 as a repeat.
        EXPECT_THAT(salvageDataMundial(damaged).paisesComprados, ElementsAre(9, 30)) << to;
    }
    // With no list to be found, even where its name appears, the player gets a fresh default cup.
    for (const char* hopeless : {"", "[]", "null", "\"paisesComprados\"", "\"paisesComprados\":]"}) {
        EXPECT_FALSE(readDataMundial(hopeless));
        EXPECT_EQ(toJson(salvageDataMundial(hopeless)), toJson(DataMundial{}));
    }
    // Text that breaks off, a rival past the last team, a fourth shot where three were accepted
    // above, and a negative score.
    for (const char* match : {"{", R"({"rival":32})", R"({"tirosPlayer":4})", R"({"puntuacionRival":-25})"})
        EXPECT_FALSE(readMatchRecord(match)) << match;
}

} // namespace

} // namespace tc
