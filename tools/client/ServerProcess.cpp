/*
 * Starts the server program as a child, learns its address from the first line it prints, and
 * steers it by signals. The signalling methods need the process that start puts in place, which
 * the constructor does first.
 */
#include "client/ServerProcess.h"

#include <csignal>

#include <sys/wait.h>

namespace tc {

ServerProcess::ServerProcess(std::vector<std::string> flags) : flags_(std::move(flags)) { start(); }

void ServerProcess::start() {
    std::vector<std::string> command{siblingProgram("topcorner-server"), "--database=" + database(),
                                     "--port=" + std::to_string(port_), "--now=2030-01-01T12:00:00Z"};
    command.insert(command.end(), flags_.begin(), flags_.end());
    process_.emplace(command);

    const std::optional<std::string> listening = process_->readLine();
    if (!listening) throw std::runtime_error{"the server did not start: " + log()};
    url_ = listening->substr(listening->find("http"));
    // The last colon precedes the port. Keeping the number lets a later start ask for the same one
    // instead of 0.
    port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
}

void ServerProcess::turnSeason() {
    process_->signal(SIGUSR1);
    if (!process_->readLine()) throw std::runtime_error{"the server has ended: " + log()};
}

void ServerProcess::freeze() {
    process_->signal(SIGSTOP);
    // Without WUNTRACED this would wait for the child's end, not its stop.
    waitpid(pid(), nullptr, WUNTRACED);
}

void ServerProcess::thaw() { process_->signal(SIGCONT); }

void ServerProcess::kill() {
    process_->signal(SIGKILL);
    process_->finish();
}

int ServerProcess::stop() {
    process_->signal(SIGTERM);
    return process_->finish();
}

} // namespace tc
