/*
 * Shares out indices through one atomic counter, so a thread that finishes a quick piece simply
 * takes the next one.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tc {

namespace {

/// More would mostly wait on the memory that the pieces share.
constexpr unsigned kMostThreads = 8;

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    // The caller is one of these threads, so a count of 1 starts no helper, and a count of 0 makes
    // no call at all.
    const std::size_t threads =
        std::min<std::size_t>({count, std::max(1U, std::thread::hardware_concurrency()), kMostThreads});
    {
        // Leaving this block joins the helpers, which still use `next` and `work` by reference.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(takeTurns);
        takeTurns();
    }
}

} // namespace tc
