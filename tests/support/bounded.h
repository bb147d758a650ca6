/// Runs a story in a process of its own, which ends it when it takes too long or grows too large.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <thread>

namespace support {

inline constexpr int tookTooLong = 91, grewTooLarge = 92, threw = 93;

struct Bounds {
    std::chrono::seconds time{30};
    /// Beyond what the process holds when it starts.
    long bytes = 800L << 20;
};

/// The story's exit code, `tookTooLong` or `grewTooLarge`; minus the signal's number when one ended it. A story that
/// throws writes what it threw to the standard error and ends with `threw`: the test goes on only in its own process.
/// Call it while no other thread runs, such as a server's: a lock that one of them held stays held in the story's
/// process, and the story, its watch included, may wait on it for ever.
inline int runBounded(const std::function<int()>& story, Bounds bounds = {})
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const auto resident = [] {
            long size = 0, pages = 0;
            std::ifstream("/proc/self/statm") >> size >> pages;
            return pages * sysconf(_SC_PAGESIZE);
        };
        std::thread([bounds, start = resident(), resident] {
            using namespace std::chrono;
            for (const auto end = steady_clock::now() + bounds.time;; std::this_thread::sleep_for(2ms)) {
                if (resident() - start > bounds.bytes)
                    _exit(grewTooLarge);
                if (steady_clock::now() > end)
                    _exit(tookTooLong);
            }
        }).detach();
        int code = threw;
        try {
            code = story();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the story threw: %s\n", error.what());
        } catch (...) {
            std::fputs("the story threw something that is not an exception\n", stderr);
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace support
