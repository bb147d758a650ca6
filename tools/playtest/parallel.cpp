/*
 * Workers, one per core, draw the next job number from a shared counter until it reaches the
 * count.
 */
#include "playtest/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace playtest {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        } catch (...) {
            // Leaves the other workers no number to draw.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // get() waits for the worker and rethrows its exception.
    for (auto& worker : workers)
        worker.get();
}

} // namespace playtest
