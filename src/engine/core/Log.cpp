/*
 * Writes messages to the error stream, or into a Capture while one is alive. A single lock guards
 * the capture pointer, its messages and the set of warnings already given.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace tc::log {

namespace {

// Recursive because warnOnce() calls write() while it holds the lock.
std::recursive_mutex mutex;
std::vector<std::string>* captured = nullptr;

const char* prefix(Level level) {
    switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Info: break;
    }
    return "";
}

} // namespace

void write(Level level, std::string_view message) {
    const std::scoped_lock lock{mutex};
    if (captured) {
        // Stored without the level's prefix, so count() sees only the message itself.
        captured->emplace_back(message);
        return;
    }
    // Not fmt::print, which throws when the disk behind the log is full.
    std::fputs(fmt::format("{}{}\n", prefix(level), message).c_str(), stderr);
}

void warnOnce(const std::string& message) {
    static std::set<std::string> said;
    const std::scoped_lock lock{mutex};
    // The set lasts as long as the program, so a warning given before a capture began does not
    // appear in it.
    if (said.insert(message).second) write(Level::Warning, message);
}

Capture::Capture() {
    const std::scoped_lock lock{mutex};
    captured = &messages_;
}

Capture::~Capture() {
    const std::scoped_lock lock{mutex};
    captured = nullptr;
}

int Capture::count(std::string_view text) const {
    const std::scoped_lock lock{mutex};
    // Counts messages that contain the text, not how often it occurs in them.
    return static_cast<int>(std::ranges::count_if(
        messages_, [text](const std::string& message) { return message.find(text) != std::string::npos; }));
}

} // namespace tc::log
