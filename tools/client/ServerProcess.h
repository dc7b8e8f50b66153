// The real server as a child process on a free port of loopback, with a database of its own.
// Its calendar starts where the playtest driver's does.
#pragma once

#include "client/ChildProcess.h"
#include "client/ScratchFolder.h"

namespace tc {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> flags = {});

    /// For the game's --server.
    const std::string& url() const { return url_; }
    int port() const { return port_; }
    std::string database() const { return folder_.file("server.db"); }
    int pid() const { return process_->pid(); }
    std::string log() const { return process_->log(); }

    /// Returns once the next season has begun.
    void turnSeason();
    /// It keeps its port open but answers nothing, until `thaw`.
    void freeze();
    void thaw();
    /// As a crash would.
    void kill();
    /// By SIGTERM. Answers the exit code.
    int stop();
    /// After `kill` or `stop`: on the same port and database.
    void start();

private:
    ScratchFolder folder_;
    std::vector<std::string> flags_;
    std::optional<ChildProcess> process_;
    std::string url_;
    int port_ = 0;
};

} // namespace tc
