// Reading the cloud's records exactly: a number of the wrong kind is no number, and never rounded into one.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace tc::strict {

using Json = nlohmann::ordered_json;

/// Thrown for a value of another kind than the one wanted.
struct WrongKind {};

inline void read(const Json& json, int& value) {
    if (!json.is_number_integer()) throw WrongKind{};
    const auto number = json.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) throw WrongKind{};
    value = static_cast<int>(number);
}

inline void read(const Json& json, float& value) {
    if (!json.is_number()) throw WrongKind{};
    value = json.get<float>();
}

inline void read(const Json& json, bool& value) {
    if (!json.is_boolean()) throw WrongKind{};
    value = json.get<bool>();
}

inline void read(const Json& json, std::string& value) {
    if (!json.is_string()) throw WrongKind{};
    value = json.get<std::string>();
}

template <class Value> void read(const Json& json, std::vector<Value>& list) {
    if (!json.is_array()) throw WrongKind{};
    list.assign(json.size(), Value{});
    for (std::size_t i = 0; i < json.size(); ++i) read(json[i], list[i]);
}

template <class Value, std::size_t N> void read(const Json& json, std::array<Value, N>& array) {
    if (!json.is_array() || json.size() != N) throw WrongKind{};
    for (std::size_t i = 0; i < N; ++i) read(json[i], array[i]);
}

/// The member `key` of an object.
template <class Value> void read(const Json& json, const char* key, Value& value) {
    if (!json.is_object()) throw WrongKind{};
    const auto found = json.find(key);
    if (found == json.end()) throw WrongKind{};
    read(*found, value);
}

} // namespace tc::strict
