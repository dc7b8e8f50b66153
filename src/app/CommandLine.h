// Flags for the game's programs, with --help and --version.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace tc {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    void flag(const std::string& name, bool& value, const std::string& help);
    void text(const std::string& name, const std::string& kind, std::string& value, const std::string& help);
    void number(const std::string& name, int& value, int min, int max, const std::string& help);

    /// Parses the arguments, runs `program` and answers the exit code.
    /// A bad flag or a `FatalError` becomes one line on standard error.
    int run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> parser_;
};

} // namespace tc
