/*
 * Drives the game through a child process that takes one command per line and answers each with
 * one line of JSON. ask() hands over any answer, run() throws on a refusal, and the other commands
 * build on these two. What they throw through fail() carries the end of the game's log.
 */
#include "client/Playtest.h"

#include <csignal>

namespace tc {

namespace {

std::vector<std::string> commandFor(const std::string& dataFolder, const std::vector<std::string>& flags) {
    std::vector<std::string> command{siblingProgram("playtest"), "--data-dir", dataFolder};
    command.insert(command.end(), flags.begin(), flags.end());
    return command;
}

} // namespace

Playtest::Playtest(const std::string& dataFolder, const std::vector<std::string>& flags)
    : process_(commandFor(dataFolder, flags)) {}

Json Playtest::ask(const std::string& command) {
    process_.writeLine(command);
    const auto line = process_.readLine();
    if (!line) fail(fmt::format("{}: the game ended with code {}", command, process_.finish()));
    return Json::parse(*line);
}

Json Playtest::run(const std::string& command) {
    Json reply = ask(command);
    if (reply["ok"] != true) fail(command + ": " + reply.value("error", ""));
    return reply;
}

void Playtest::tap(const std::string& path, double patience) {
    constexpr double kGlance = 0.1;
    // A patience of 20 allows 200 glances, with a wait of 0.1 after each refused tap.
    for (int glances = static_cast<int>(patience / kGlance); glances > 0; --glances) {
        if (ask("tap " + path)["ok"] == true) return;
        run("wait {}", kGlance);
    }
    // The last try goes through run(), so a refusal is thrown with the driver's reason. With a
    // patience of 0 it is the only try.
    run("tap " + path);
}

std::string Playtest::text(const std::string& path) {
    const Json screen = run("ui");
    for (const Json& each : screen["texts"]) {
        // The added slashes make whole names match: "name" finds "menu/name" but not
        // "menu/surname", and a full path finds itself.
        if (('/' + each["path"].get<std::string>()).ends_with('/' + path)) return each["text"];
    }
    fail("there is no text " + path + " on screen");
}

void Playtest::kill() {
    process_.signal(SIGKILL);
    // Waits until the process is gone, so that a restart on the same data folder does not overlap
    // with it.
    process_.finish();
}

void Playtest::fail(const std::string& problem) const {
    constexpr std::size_t kTail = 4000;
    const std::string all = log();
    // A log of 5,000 characters is cut from 1,000 on; one shorter than kTail is kept whole.
    throw std::runtime_error{problem + "\n--- the game's log ends:\n" +
                             all.substr(all.size() - std::min(all.size(), kTail))};
}

} // namespace tc
