/*
 * Turns the tournament and match records into JSON text and back. The eachField overloads name the
 * fields, and write and read walk them recursively through lists and nested records. On the way
 * in, read throws at a value of the wrong kind and fits then judges the record as a whole;
 * readRecord turns either failure into an empty result. salvageDataMundial goes another way and
 * searches for two single fields in text that need not parse as a whole.
 */
#include "game/worldcup/CupRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

/// No count in a sound record comes near it, and sums of such counts cannot overflow.
constexpr int kLargestCount = 10'000'000;

// Each record lists its fields once, in their stored order, for both writing and reading.

void eachField(TeamInfo& team, const auto& visit) {
    // The quoted names are the stored form. Renaming one makes existing records lose that field
    // without an error, since read skips names it does not find.
    visit("name", team.name);
    visit("nameAbreviado", team.nameAbreviado);
    visit("key", team.key);
    visit("bandera", team.bandera);
    visit("camiseta", team.camiseta);
    visit("pantalon", team.pantalon);
    visit("calcetines", team.calcetines);
    visit("botas", team.botas);
    visit("puntos", team.puntos);
    visit("clasificacion", team.clasificacion);
    visit("partidosGanados", team.partidosGanados);
    visit("partidosEmpatados", team.partidosEmpatados);
    visit("partidosPerdidos", team.partidosPerdidos);
    visit("golesFavor", team.golesFavor);
    visit("golesContra", team.golesContra);
    visit("dificultadIA", team.dificultadIA);
}

void eachField(DataMundial& cup, const auto& visit) {
    // The index moves in step with the letters, so "A" is stored from group 0 and "H" from group
    // 7.
    for (int index = 0; const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H"})
        visit(letter, cup.group(index++));
    visit("PlayerGroupResults", cup.PlayerGroupResults);
    visit("octavosTeams", cup.octavosTeams);
    visit("cuartosTeams", cup.cuartosTeams);
    visit("semisTeams", cup.semisTeams);
    visit("finalTeams", cup.finalTeams);
    visit("liguilla", cup.liguilla);
    visit("jornada", cup.jornada);
    visit("octavos", cup.octavos);
    visit("cuartos", cup.cuartos);
    visit("semis", cup.semis);
    visit("final", cup.final);
    visit("finish", cup.finish);
    visit("keyPlayer", cup.keyPlayer);
    visit("mundialEmpezado", cup.mundialEmpezado);
    visit("paisesComprados", cup.paisesComprados);
    visit("keyPlayerOnline", cup.keyPlayerOnline);
}

void eachField(DatosTemporalesPartido& match, const auto& visit) {
    visit("seHaIdoDespuesDePerder", match.seHaIdoDespuesDePerder);
    visit("puntuacionPlayer", match.puntuacionPlayer);
    visit("puntuacionRival", match.puntuacionRival);
    visit("tirosPlayer", match.tirosPlayer);
    visit("tirosRival", match.tirosRival);
    visit("rival", match.rival);
    visit("prorroga", match.prorroga);
}

template <class Value> constexpr bool kIsList = false;
template <class Item> constexpr bool kIsList<std::vector<Item>> = true;

// The type picks the branch at compile time. Strings, numbers and flags are neither lists nor
// aggregates and reach the last one unchanged, while a new kind of nested struct needs an
// eachField overload of its own.
template <class Value> Json write(Value& value) {
    if constexpr (std::same_as<Value, TexturePtr>) {
        return nullptr; // Pictures mean nothing to another run.
    } else if constexpr (kIsList<Value>) {
        Json list = Json::array();
        for (auto& item : value) list.push_back(write(item));
        return list;
    } else if constexpr (std::is_aggregate_v<Value>) {
        Json record;
        eachField(value, [&](const char* name, auto& field) { record[name] = write(field); });
        return record;
    } else {
        return value;
    }
}

void expect(bool holds) {
    if (!holds) throw std::invalid_argument{"unexpected value"};
}

bool isSmallInteger(const Json& json) {
    // Compared as a double, so that a number too large for an int is refused before anything
    // converts it.
    return json.is_number_integer() && std::abs(json.get<double>()) <= kLargestCount;
}

template <class Value> void read(const Json& json, Value& value) {
    if constexpr (kIsList<Value>) {
        expect(json.is_array());
        // PlayerGroupResults starts out with 48 empty strings, and without this the stored items
        // would be added behind them.
        value.clear();
        for (const Json& item : json) read(item, value.emplace_back());
    } else if constexpr (std::is_aggregate_v<Value>) {
        expect(json.is_object());
        eachField(value, [&](const char* name, auto& field) {
            if (json.contains(name)) read(json[name], field);
        });
    } else if constexpr (!std::same_as<Value, TexturePtr>) {
        // On its own get_to would turn 3.5 into 3 and true into 1 for an int, so those are refused
        // here. For strings and flags it throws by itself when the kind is wrong.
        expect(!std::same_as<Value, int> || isSmallInteger(json));
        json.get_to(value);
    }
}

bool allTeamKeys(const std::vector<int>& keys) { return std::ranges::all_of(keys, isTeamKey); }

bool groupsFit(const DataMundial& cup) {
    for (int key = 0; key < kTeamCount; ++key) {
        const Group& group = cup.group(key / kGroupSize);
        // The size is tested before a place is read. Key 13, for example, has to stand in group 3
        // at place 1.
        if (group.size() != kGroupSize) return false;
        const TeamInfo& team = group[key % kGroupSize];
        if (team.key != key || team.dificultadIA < 1 || team.dificultadIA > kTopStrength) return false;
    }
    return cup.PlayerGroupResults.size() == kGroupMatches;
}

bool fits(const DataMundial& cup) {
    if (!isTeamKey(cup.keyPlayer) || !allTeamKeys(cup.paisesComprados)) return false;
    if (cup.keyPlayerOnline != -1 && !isTeamKey(cup.keyPlayerOnline)) return false;
    // The next World Cup starts by making all the rest anew.
    if (!cup.mundialEmpezado) return true;

    const auto roundFits = [&cup](CupPhase round) {
        // While a World Cup is under way every knockout list must have its full length of 16, 8, 4
        // or 2 valid keys, even for rounds that are still to come.
        return std::ssize(cup.teamsOf(round)) == teamsIn(round) && allTeamKeys(cup.teamsOf(round));
    };
    // The matchday counts only during the groups, where 1 to 4 is accepted.
    const bool matchdayFits = !cup.liguilla || (cup.jornada >= 1 && cup.jornada <= kMatchdays + 1);
    return cup.phase() != CupPhase::None && matchdayFits && groupsFit(cup) &&
           std::ranges::all_of(kKnockoutRounds, roundFits);
}

bool fits(const DatosTemporalesPartido& match) {
    // The player kicks first, so he is level on kicks or has taken one more.
    const int kicksAhead = match.tirosRival - match.tirosPlayer;
    // With 4 kicks left for the player and 5 for the rival the difference is 1, which fits; 5 and
    // 4 give -1 and do not. The rival's kicks need no range test of their own, being tied to the
    // player's.
    return isTeamKey(match.rival) && match.puntuacionPlayer >= 0 && match.puntuacionRival >= 0 &&
           match.tirosPlayer >= 0 && match.tirosPlayer <= kKicksPerMatch && (kicksAhead == 0 || kicksAhead == 1);
}

template <class Record> std::optional<Record> readRecord(std::string_view text) {
    try {
        Record record;
        read(Json::parse(text), record);
        return fits(record) ? std::optional{record} : std::nullopt;
    } catch (const std::exception&) {
        // Parse errors, wrong kinds and failed expectations all arrive here, and the half-filled
        // record is dropped.
        return std::nullopt;
    }
}

/// The value that follows `"name":`, if that much of the text is sound JSON. It ends at one of `closers`.
Json findField(std::string_view text, std::string_view name, std::string_view closers) {
    const std::size_t colon = text.find(':', text.find(name));
    const std::size_t closer = text.find_first_of(closers, colon);
    // A name that is not found also ends here, because a search that starts from npos yields npos
    // again. The result is then null.
    if (closer == std::string_view::npos) return {};
    // A closing bracket belongs to the value, as in [3,7], whereas a comma or brace after a plain
    // number does not.
    const std::size_t end = text[closer] == ']' ? closer + 1 : closer;
    // Parsing without exceptions gives a discarded value for unsound text, which is neither an
    // array nor an integer and so fails the callers' tests.
    return Json::parse(text.substr(colon + 1, end - colon - 1), nullptr, false);
}

// The kind is tested first, since get would throw on a string and salvageDataMundial does not
// catch.
bool namesTeam(const Json& json) { return isSmallInteger(json) && isTeamKey(json.get<int>()); }

} // namespace

std::string toJson(const DataMundial& cup) {
    // eachField is shared with reading and takes its record by non-const reference, so writing
    // works on a copy.
    DataMundial copy = cup;
    return write(copy).dump();
}

std::string toJson(const DatosTemporalesPartido& match) {
    DatosTemporalesPartido copy = match;
    Json record = write(copy);
    // Only a match in sudden death needs to say so; every other record keeps the form it has always had.
    if (!match.prorroga) record.erase("prorroga");
    return record.dump();
}

std::optional<DataMundial> readDataMundial(std::string_view json) { return readRecord<DataMundial>(json); }

std::optional<DatosTemporalesPartido> readMatchRecord(std::string_view json) {
    return readRecord<DatosTemporalesPartido>(json);
}

DataMundial salvageDataMundial(std::string_view damaged) {
    DataMundial cup;
    if (const Json owned = findField(damaged, "\"paisesComprados\"", "]"); owned.is_array()) {
        for (const Json& key : owned) {
            // Bad entries and repeats are skipped one by one, so 3, "x", 3, 7 becomes 3, 7.
            if (namesTeam(key) && !cup.owns(key.get<int>())) cup.paisesComprados.push_back(key.get<int>());
        }
    }
    if (const Json online = findField(damaged, "\"keyPlayerOnline\"", ",}"); namesTeam(online))
        cup.keyPlayerOnline = online.get<int>();
    return cup;
}

} // namespace tc
