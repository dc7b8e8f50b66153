/*
 * Turns the backend's messages into JSON and back from one description of each. A `members`
 * overload lists a message's keys with references to its fields; `Writer` walks that list to build
 * an object, and `Reader` walks it to fill a message, checking each value's kind and range. Lists
 * and nested messages recurse through the same overloads. `isSmallJson` stands apart: it measures
 * text during a parse that builds nothing, so it is of use before `fromJson`.
 */
#include "protocol/BackendCalls.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <utility>

namespace tc {

namespace {

using Json = nlohmann::json;
using namespace call;

// Holds a reference, so one `members` list serves both directions: the writer reads through it and
// the reader assigns through it.
template <class Value> struct Member {
    const char* key;
    Value& value;
};
template <class Value> Member<Value> member(const char* key, Value& value) { return {key, value}; }

// Each message's members, under their keys on the wire.

template <class Empty>
    requires std::is_empty_v<Empty>
auto members(Empty&) {
    // A message without fields is written as {}, and any JSON object reads as one.
    return std::tuple{};
}
// The keys are the wire's and may differ from the field names, as here. Renaming a field is a
// local matter; changing a key breaks the exchange with the other side.
auto members(BackendError& m) { return std::tuple{member("error", m.code), member("message", m.report)}; }
auto members(Statistic& m) {
    return std::tuple{member("name", m.name), member("value", m.value), member("version", m.version)};
}
auto members(LoginResult& m) {
    return std::tuple{member("playerId", m.playerId),
                      member("sessionToken", m.sessionToken),
                      member("displayName", m.displayName),
                      member("statistics", m.statistics),
                      member("profileStatistics", m.profileStatistics),
                      member("userData", m.userData)};
}
auto members(LeaderboardEntry& m) {
    return std::tuple{member("position", m.position), member("value", m.value), member("playerId", m.playerId),
                      member("displayName", m.displayName), member("statistics", m.statistics)};
}
auto members(Leaderboard& m) {
    return std::tuple{member("version", m.version), member("nextReset", m.nextReset), member("entries", m.entries)};
}
auto members(SocialProfile& m) { return std::tuple{member("id", m.id), member("first_name", m.firstName)}; }
auto members(SocialSession& m) { return std::tuple{member("userId", m.userId), member("token", m.token)}; }
auto members(SocialFriends& m) { return std::tuple{member("data", m.data)}; }
auto members(SeasonRewardClaim& m) { return std::tuple{member("granted", m.granted)}; }
auto members(LoginWithDevice& m) { return std::tuple{member("deviceId", m.deviceId)}; }
auto members(LoginWithSocial& m) { return std::tuple{member("socialToken", m.socialToken)}; }
auto members(LinkDevice& m) { return std::tuple{member("deviceId", m.deviceId)}; }
auto members(LinkSocial& m) { return std::tuple{member("socialToken", m.socialToken)}; }
auto members(SetDisplayName& m) { return std::tuple{member("displayName", m.displayName)}; }
auto members(UpdateUserData& m) { return std::tuple{member("data", m.data), member("sequence", m.sequence)}; }
auto members(UpdateStatistic& m) { return std::tuple{member("name", m.name), member("value", m.value)}; }
auto members(GetLeaderboard& m) {
    return std::tuple{member("statistic", m.statistic), member("start", m.start), member("count", m.count),
                      member("version", m.version)};
}
auto members(GetLeaderboardAroundPlayer& m) {
    return std::tuple{member("statistic", m.statistic), member("count", m.count), member("version", m.version)};
}
auto members(PlayerScoreUp& m) {
    return std::tuple{member("score", m.score), member("country", m.country), member("bot", m.bot)};
}
auto members(SocialSignUp& m) { return std::tuple{member("name", m.name), member("password", m.password)}; }
auto members(SocialSignIn& m) { return std::tuple{member("name", m.name), member("password", m.password)}; }
auto members(Befriend& m) { return std::tuple{member("name", m.name)}; }
auto members(ClaimSeasonReward& m) { return std::tuple{member("season", m.season), member("claim", m.claim)}; }

// The `members` overloads must stand above this concept. They are in an unnamed namespace, which
// argument-dependent lookup does not search, so one declared further down would not be found.
template <class Value>
concept Message = requires(Value& value) { members(value); };

struct Writer {
    // Takes numbers, texts and `UserRecords`, which the library makes into an object. For lists
    // and messages the more specialized overloads below win.
    template <class Plain> static Json write(Plain& value) { return value; }
    // None is written as null, which `Reader` takes back as none.
    static Json write(std::optional<int>& value) { return value ? Json(*value) : Json(); }

    template <class Element> static Json write(std::vector<Element>& list) {
        Json json = Json::array();
        for (Element& each : list) json.push_back(write(each));
        return json;
    }

    template <Message Value> static Json write(Value& message) {
        Json json = Json::object();
        std::apply([&](auto... each) { ((json[each.key] = write(each.value)), ...); }, members(message));
        return json;
    }
};

/// Each `read` answers whether the JSON was of the value's kind.
struct Reader {
    // The kind is tested first because `get_to` throws on a mismatch; the comma then makes the
    // answer true.
    static bool read(const Json& json, bool& value) { return json.is_boolean() && (json.get_to(value), true); }
    static bool read(const Json& json, std::string& value) { return json.is_string() && (json.get_to(value), true); }
    static bool read(const Json& json, std::optional<int>& value) {
        // Null leaves the value as it was, which is none in a fresh message. Anything else must be
        // an integer that fits.
        return json.is_null() || read(json, value.emplace());
    }

    template <std::signed_integral Integer> static bool read(const Json& json, Integer& value) {
        // The library keeps parsed integers from 0 up as unsigned and negative ones as signed, so
        // each is compared in its own type. For an `int`, 3000000000 is refused instead of
        // wrapping round, and 1.0 is refused as a float.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<Integer>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
        if (fits) json.get_to(value);
        return fits;
    }

    static bool read(const Json& json, UserRecords& records) {
        if (!json.is_object()) return false;
        for (const auto& each : json.items()) {
            // One value that is not a text refuses the whole map. The records read so far stay in
            // it, but `fromJson` discards the message.
            if (!read(each.value(), records[each.key()])) return false;
        }
        return true;
    }

    template <class Element> static bool read(const Json& json, std::vector<Element>& list) {
        return json.is_array() &&
               std::all_of(json.begin(), json.end(), [&](const Json& each) { return read(each, list.emplace_back()); });
    }

    template <Message Value> static bool read(const Json& json, Value& message) {
        // Stops at the first member that fails. Keys that the message does not list are ignored.
        const auto readAll = [&](auto... each) { return (read(find(json, each.key), each.value) && ...); };
        return json.is_object() && std::apply(readAll, members(message));
    }

    static const Json& find(const Json& object, const char* key) {
        // A missing member reads as null, which only the optional `read` accepts, so every other
        // member is required. It is static because a reference to it is returned.
        static const Json absent;
        const auto found = object.find(key);
        return found == object.end() ? absent : *found;
    }
};

/// Counts as it goes, and stops the parse at the first value past a bound.
class Measure : public nlohmann::json_sax<Json> {
public:
    // Both bounds are inclusive. With a depth of 2, [[1]] passes, but a third bracket takes
    // `depthLeft_` to -1 and ends the parse. {"a":[1,2]} counts as four values: the object, the
    // array and two numbers.
    Measure(int depth, int values) : depthLeft_(depth), valuesLeft_(values) {}

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return value() && --depthLeft_ >= 0; }
    // Closing gives the level back, so the bound is on nesting and not on how many objects or
    // arrays there are.
    bool end_object() override { return ++depthLeft_, true; }
    bool start_array(std::size_t) override { return value() && --depthLeft_ >= 0; }
    bool end_array() override { return ++depthLeft_, true; }
    // A key is not counted, since the value that follows it is.
    bool key(string_t&) override { return true; }
    // Malformed text thus fails the measure as well, whatever its size.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool value() { return --valuesLeft_ >= 0; }

    int depthLeft_;
    int valuesLeft_;
};

} // namespace

bool isSmallJson(std::string_view text, int depth, int values) {
    Measure measure{depth, values};
    return Json::sax_parse(text, &measure);
}

template <class Value> std::string toJson(Value message) {
    // Written on one line. Without `replace`, `dump` would throw on text that is not valid UTF-8;
    // with it, the bad bytes become replacement characters.
    return Writer::write(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Value> std::optional<Value> fromJson(std::string_view text) {
    Value message;
    // With exceptions off, malformed text parses to a discarded value, which is no object, so
    // `read` refuses it like any other wrong kind.
    if (!Reader::read(Json::parse(text, nullptr, false), message)) return std::nullopt;
    return message;
}

// The templates are defined only here, so other sources can link just the types instantiated
// below. A new call or answer needs a `members` overload and a line in this list; a type that only
// occurs inside others, such as `Statistic`, needs the overload alone.
#define ON_THE_WIRE(Type)                                                                                              \
    template std::string toJson(Type);                                                                                 \
    template std::optional<Type> fromJson(std::string_view)

ON_THE_WIRE(BackendError);
ON_THE_WIRE(Acknowledged);
ON_THE_WIRE(LoginResult);
ON_THE_WIRE(Leaderboard);
ON_THE_WIRE(SocialProfile);
ON_THE_WIRE(SocialSession);
ON_THE_WIRE(SocialFriends);
ON_THE_WIRE(LoginWithDevice);
ON_THE_WIRE(LoginWithSocial);
ON_THE_WIRE(LinkDevice);
ON_THE_WIRE(LinkSocial);
ON_THE_WIRE(SetDisplayName);
ON_THE_WIRE(UpdateUserData);
ON_THE_WIRE(UpdateStatistic);
ON_THE_WIRE(GetLeaderboard);
ON_THE_WIRE(GetLeaderboardAroundPlayer);
ON_THE_WIRE(PlayerScoreUp);
ON_THE_WIRE(SocialSignUp);
ON_THE_WIRE(SocialSignIn);
ON_THE_WIRE(SocialSignOut);
ON_THE_WIRE(GetSocialProfile);
ON_THE_WIRE(GetSocialFriends);
ON_THE_WIRE(Befriend);
ON_THE_WIRE(SeasonRewardClaim);
ON_THE_WIRE(ClaimSeasonReward);

} // namespace tc
