// One run of the game under the playtest driver. Another on the same data folder is a restart.
#pragma once

#include "client/ChildProcess.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tc {

using Json = nlohmann::ordered_json;

class Playtest {
public:
    explicit Playtest(const std::string& dataFolder, const std::vector<std::string>& flags = {});

    /// The driver's answer, whatever it is.
    Json ask(const std::string& command);
    /// The driver's answer; a refusal is thrown, with the end of the game's log.
    Json run(const std::string& command);
    template <class First, class... Rest>
    Json run(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        return run(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    Json state() { return run("state"); }
    bool shows(const std::string& path) { return ask("until 0 shown " + path)["ok"]; }
    /// Waits, as a player would, until the button can be tapped.
    void tap(const std::string& path, double patience = 20);
    /// What the text on screen whose path ends in `path` says.
    std::string text(const std::string& path);

    std::string log() const { return process_.log(); }
    bool running() const { return process_.running(); }
    /// Closes the window, and answers the exit code.
    int quit() { return process_.finish(); }
    /// As a power cut would.
    void kill();

private:
    [[noreturn]] void fail(const std::string& problem) const;

    ChildProcess process_;
};

} // namespace tc
