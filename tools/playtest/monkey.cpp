#include "playtest/commands.h"
#include "playtest/ordeal.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <system_error>
#include <thread>

namespace playtest {
namespace {

[[noreturn]] void playAndExit(std::uint64_t seed)
{
    // Seconds of processor time, which only an endless loop uses up.
    constexpr rlimit patience{300, 310};
    setrlimit(RLIMIT_CPU, &patience);
    try {
        runOrdeal(seed);
    } catch (const std::exception& error) {
        fmt::print("seed {}: {}\n", seed, error.what());
        std::exit(1);
    }
    std::exit(0);
}

/// Each seed has a process of its own, so that even a crash is reported with its seed and ends no other.
pid_t begin(std::uint64_t seed)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0)
        playAndExit(seed);
    return child;
}

/// Waits for one to end. True when it was clean.
bool collect(std::map<pid_t, std::uint64_t>& running)
{
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot wait for a process");
    const std::uint64_t seed = running.at(child);
    running.erase(child);
    if (WIFSIGNALED(status))
        fmt::print("seed {}: {}\n", seed, strsignal(WTERMSIG(status)));
    if (status != 0)
        fmt::print("  replay it with: playtest monkey --seeds 1 --first {}\n", seed);
    return status == 0;
}

} // namespace

int monkey(const MonkeyOptions& options)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, std::uint64_t> running;
    int clean = 0;
    for (int begun = 0; begun < options.seeds || !running.empty();) {
        if (begun < options.seeds && running.size() < cores) {
            const std::uint64_t seed = options.first + begun++;
            running[begin(seed)] = seed;
        } else {
            clean += collect(running);
        }
    }
    fmt::print("monkey: {}/{} seeds clean\n", clean, options.seeds);
    return clean == options.seeds ? 0 : 1;
}

} // namespace playtest
