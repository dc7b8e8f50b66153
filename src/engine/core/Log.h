// The log: one line per message on standard error. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tc::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);

/// Writes a warning only the first time that this very text comes up.
void warnOnce(const std::string& message);

template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's messages, in place of standard error, for as long as it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// How many messages held `text`.
    int count(std::string_view text) const;

private:
    std::vector<std::string> messages_;
};

} // namespace tc::log
