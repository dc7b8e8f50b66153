// Small named values that outlast the run. Every change is on the disk when the call returns.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tc {

class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// An unreadable file is logged and set aside, and the store starts empty.
    explicit Preferences(std::string file);

    bool has(std::string_view key) const { return entries_.contains(key); }
    const Entries& entries() const { return entries_; }

    // These answer `fallback` for a key that is absent or holds another kind of value.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void remove(std::string_view key);

private:
    template <class T> T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void write();

    std::string file_;
    Entries entries_;
    bool unwritten_ = false;
};

/// Those of the running game.
Preferences& prefs();

} // namespace tc
