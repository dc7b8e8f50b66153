/*
 * Gives access to one SQLite file through a single writing connection and up to six reading ones.
 * Calls to write from several threads are gathered into one transaction, so they share a commit,
 * and each caller still gets its own error. Calls to read borrow a connection from a pool and wait
 * when all are out.
 */
#include "server/backend/Database.h"

#include "server/backend/Schema.h"

#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tc {

namespace {

constexpr int kMaxReaders = 6;

/// SQLite would make the file readable by everybody, and a copy may have been made so. Its journals take the file's
/// mode when SQLite makes them; those left from before are mended here.
const std::string& openPrivately(const std::string& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error{errno, std::generic_category()};
    const int mended = fchmod(descriptor, 0600);
    close(descriptor);
    if (mended != 0) throw std::system_error{errno, std::generic_category()};
    // The results are ignored, since a journal that does not exist needs no mending.
    for (const char* journal : {"-wal", "-shm", "-journal"}) chmod((file + journal).c_str(), 0600);
    return file;
}

void rollBack(Sql& sql) {
    try {
        sql.script("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // After some failures SQLite has rolled back by itself.
    }
}

} // namespace

// The file gets its mode before SQLite opens it, as openPrivately runs while writer_ is being
// initialised.
Database::Database(const std::string& file, bool durable) : file_(file), writer_(openPrivately(file)) {
    writer_.script(durable ? Sql::Text{"PRAGMA synchronous = FULL"} : Sql::Text{"PRAGMA synchronous = OFF"});
    writer_.script("PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16000");
    write(createTables);
}

void Database::write(const Work& work) {
    // The job lives on the caller's stack and the queue holds a pointer to it, so write must not
    // return before the job is finished.
    Job job{work};
    std::unique_lock lock{mutex_};
    waiting_.push_back(&job);
    // If B and C arrive while A commits, both wait. Whichever wakes first takes both jobs, and the
    // other finds its own finished.
    committed_.wait(lock, [&] { return job.finished || !committing_; });

    // Whoever finds the writer free commits for everybody who is waiting.
    if (!job.finished) {
        const std::vector<Job*> batch = std::exchange(waiting_, {});
        committing_ = true;
        // New jobs can queue during the commit, while committing_ keeps their threads away from
        // the writer.
        lock.unlock();
        commit(batch);
        lock.lock();
        for (Job* each : batch) each->finished = true;
        committing_ = false;
        committed_.notify_all();
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

void Database::commit(const std::vector<Job*>& batch) {
    try {
        writer_.run("BEGIN IMMEDIATE");
        for (Job* job : batch) {
            // A job that throws is undone back to here, and the others still commit. ROLLBACK TO
            // leaves the savepoint open, so RELEASE follows either way.
            writer_.run("SAVEPOINT job");
            try {
                job->work(writer_);
            } catch (const std::exception&) {
                job->failure = std::current_exception();
                writer_.run("ROLLBACK TO job");
            }
            writer_.run("RELEASE job");
        }
        writer_.run("COMMIT");
    } catch (const std::exception&) {
        // Without the COMMIT nothing is stored, so jobs that had succeeded fail as well. Those
        // with an error of their own keep it.
        for (Job* job : batch) {
            if (!job->failure) job->failure = std::current_exception();
        }
        rollBack(writer_);
    }
}

void Database::read(const Work& work) {
    std::unique_ptr<Sql> reader = borrowReader();
    try {
        // Opening happens inside the try, so that a failure still gives the borrowed place back.
        if (!reader) reader = std::make_unique<Sql>(file_);
        // One transaction around the work lets all its queries see the same state of the data.
        reader->run("BEGIN");
        work(*reader);
        reader->run("COMMIT");
    } catch (const std::exception&) {
        if (reader) rollBack(*reader);
        returnReader(std::move(reader));
        throw;
    }
    returnReader(std::move(reader));
}

/// Empty when the borrower may open a new one.
std::unique_ptr<Sql> Database::borrowReader() {
    std::unique_lock lock{mutex_};
    readerReturned_.wait(lock, [this] { return busyReaders_ < kMaxReaders; });
    ++busyReaders_;
    if (idleReaders_.empty()) return nullptr;
    std::unique_ptr<Sql> reader = std::move(idleReaders_.back());
    idleReaders_.pop_back();
    return reader;
}

void Database::returnReader(std::unique_ptr<Sql> reader) {
    const std::scoped_lock lock{mutex_};
    // A null reader, from a failed opening, just frees its place in the count.
    if (reader) idleReaders_.push_back(std::move(reader));
    --busyReaders_;
    readerReturned_.notify_one();
}

} // namespace tc
