// Another of the project's programs, run with pipes to its input and output.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tc {

/// The path of a program that was built beside the running one.
std::string siblingProgram(const std::string& name);

class ChildProcess {
public:
    /// `command` is the program and its arguments.
    explicit ChildProcess(const std::vector<std::string>& command);
    /// Kills it if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line);
    /// None once its output has ended.
    std::optional<std::string> readLine();
    /// What it has written to standard error so far.
    std::string log() const;

    void signal(int number) const;
    /// Ends its input and waits for it. Answers the exit code, or 128 plus the signal that ended it.
    int finish();
    bool running() const { return !exitCode_; }
    int pid() const { return pid_; }

private:
    int pid_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    std::FILE* errors_ = nullptr;
    std::optional<int> exitCode_;
};

} // namespace tc
