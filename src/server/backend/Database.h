// The backend's SQLite file, shared by every thread. Writes that wait at the same moment are committed together,
// so they share one trip to the disk. Reads have connections of their own and never wait for a write.
#pragma once

#include "server/backend/Sql.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace tc {

class Database {
public:
    using Work = std::function<void(Sql&)>;

    Database(const std::string& file, bool durable);

    /// Returns once the work is committed. If it throws, none of it is kept and the exception comes out here.
    void write(const Work& work);
    /// The work sees one unchanging state.
    void read(const Work& work);

private:
    struct Job {
        const Work& work;
        std::exception_ptr failure = {};
        bool finished = false;
    };

    void commit(const std::vector<Job*>& batch);
    std::unique_ptr<Sql> borrowReader();
    void returnReader(std::unique_ptr<Sql> reader);

    std::string file_;
    Sql writer_;

    std::mutex mutex_;
    std::vector<Job*> waiting_;
    bool committing_ = false;
    std::condition_variable committed_;

    std::vector<std::unique_ptr<Sql>> idleReaders_;
    int busyReaders_ = 0;
    std::condition_variable readerReturned_;
};

} // namespace tc
