/*
 * Holds the settings in a map that is loaded once and written back whole. The getters read the map
 * alone, while a change updates it and rewrites the file before returning. If that write fails,
 * `unwritten_` stays set and the next `set` or `remove` tries again, even one that changes
 * nothing.
 */
#include "platform/device/Preferences.h"

#include "engine/core/Log.h"
#include "platform/device/Files.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tc {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20U;

/// The file is one flat JSON object. An entry of a kind that the game never writes is dropped.
Preferences::Entries parse(const std::string& text) {
    // The callback runs during parsing, so nesting beyond 8 stops it there and not after the whole
    // tree is built.
    const json stored = json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > 8) throw std::runtime_error{"it is nested too deeply"};
        return true;
    });
    if (!stored.is_object()) throw std::runtime_error{"it is not a JSON object"};

    // Compared as `double`, which holds both `int` limits exactly: 2147483647 is kept and
    // 2147483648 is dropped.
    const auto within = [](const json& number, double min, double max) {
        return number.get<double>() >= min && number.get<double>() <= max;
    };
    using Ints = std::numeric_limits<int>;
    using Floats = std::numeric_limits<float>;
    Preferences::Entries entries;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            entries[key] = value.get<std::string>();
        } else if (value.is_number_integer() && within(value, Ints::min(), Ints::max())) {
            entries[key] = value.get<int>();
        } else if (value.is_number_float() && within(value, Floats::lowest(), Floats::max())) {
            // The range is checked first because narrowing a `double` that `float` cannot hold is
            // undefined. A float of 3 is written as 3.0, so it comes back as a float and not as an
            // `int`.
            entries[key] = value.get<float>();
        } else {
            // Booleans, nulls, lists and numbers out of range end here too. The dropped entry
            // disappears from the file at the next write.
            log::error("The preference \"{:.40}\" holds neither a number nor a text", key);
        }
    }
    return entries;
}

} // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    // Having no file yet is normal on a first start, so nothing is logged.
    if (!fileExists(file_)) return;
    try {
        entries_ = parse(readFile(file_, kMaxFileBytes));
    } catch (const std::exception& problem) {
        log::error("Could not load the preferences: {:.200}", problem.what());
        // Moved away because the next change would write over it.
        setFileAside(file_);
    }
}

template <class T> T Preferences::get(std::string_view key, T fallback) const {
    const auto entry = entries_.find(key);
    // `get_if` gives null for another kind and converts nothing: after `setInt` with 1, `getFloat`
    // answers its fallback.
    const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const { return get(key, fallback); }

float Preferences::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Preferences::set(std::string_view key, Value value) {
    const auto entry = entries_.find(key);
    // Variants are equal only if their kinds match too, so replacing the float 1 with the int 1 is
    // still written.
    if (entry != entries_.end() && entry->second == value && !unwritten_) return;
    entries_.insert_or_assign(std::string{key}, std::move(value));
    write();
}

void Preferences::remove(std::string_view key) {
    if (entries_.erase(std::string{key}) > 0 || unwritten_) write();
}

void Preferences::write() {
    json stored = json::object();
    for (const auto& [key, value] : entries_) {
        // A float widens to `double` without loss: 0.1 is written as 0.10000000149011612 and reads
        // back as the same float.
        std::visit([&slot = stored[key]](const auto& held) { slot = held; }, value);
    }
    unwritten_ = !writeFileAtomically(file_, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

} // namespace tc
