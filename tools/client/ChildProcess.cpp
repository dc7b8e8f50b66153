/*
 * Starts a program with its input and output on pipes and its standard error in a temporary file,
 * which log() can read while the program still runs. The child counts as running until finish()
 * has waited for it and stored exitCode_; signals, writes and the wait itself all depend on that.
 * The destructor therefore kills first, then waits, then closes the remaining streams.
 */
#include "client/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace tc {

std::string siblingProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) : errors_(std::tmpfile()) {
    // Without this, writing to a child that has ended would end this process too. It holds for the
    // whole process.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> down{};
    std::array<int, 2> up{};
    if (!errors_ || pipe2(down.data(), O_CLOEXEC) != 0 || pipe2(up.data(), O_CLOEXEC) != 0)
        throw std::runtime_error{"out of files"};

    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, down[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, up[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors_), STDERR_FILENO);
    const int problem = posix_spawnp(&pid_, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's ends: while up[1] stayed open here,
    // readLine() would never see the output end.
    close(down[0]);
    close(up[1]);
    if (problem != 0) throw std::runtime_error{"cannot start " + command.front()};
    input_ = fdopen(down[1], "w");
    output_ = fdopen(up[0], "r");
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    finish();
    std::fclose(output_);
    std::fclose(errors_);
}

void ChildProcess::writeLine(const std::string& line) {
    if (!running()) return;
    std::fputs((line + '\n').c_str(), input_);
    std::fflush(input_);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int letter = std::getc(output_); letter != '\n'; letter = getc_unlocked(output_)) {
        // Letters of a last line that lacks its newline are dropped here.
        if (letter == EOF) return std::nullopt;
        line += static_cast<char>(letter);
    }
    return line;
}

std::string ChildProcess::log() const {
    std::string text;
    std::array<char, 4096> block{};
    while (true) {
        // The child shares this descriptor's file offset, so an ordinary read would move the place
        // where it writes next; pread leaves the offset alone.
        const ssize_t count = pread(fileno(errors_), block.data(), block.size(), static_cast<off_t>(text.size()));
        if (count <= 0) return text;
        text.append(block.data(), static_cast<std::size_t>(count));
    }
}

void ChildProcess::signal(int number) const {
    // Once waited for, the process id may belong to another process.
    if (running()) kill(pid_, number);
}

int ChildProcess::finish() {
    if (running()) {
        // Comes before the wait, since a child that reads until its input ends would otherwise
        // never exit.
        std::fclose(input_);
        int status = 0;
        waitpid(pid_, &status, 0);
        // A child ended by SIGKILL, signal 9, gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *exitCode_;
}

} // namespace tc
