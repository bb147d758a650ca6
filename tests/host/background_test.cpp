#include "host/background.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

TEST(Background, RepliesComeInOrderAndWorkThatIsHeldUpIsLeftBehindAtTheEnd)
{
    const support::ScratchFolder folder;
    const auto pipe = folder.path / "pipe";
    mkfifo(pipe.c_str(), 0600);
    std::vector<int> heard;
    std::optional<Steady::time_point> ending;
    std::atomic<bool> measured = false;
    // The writer comes once the end has been measured; should the end wait for it after all, it comes a little later,
    // and the bound below fails.
    const std::jthread writer([&] {
        for (const auto latest = Steady::now() + 5s; !measured && Steady::now() < latest;)
            std::this_thread::sleep_for(1ms);
        std::ofstream(pipe) << '!';
    });
    {
        host::Background background;
        background.run<int>(
            [](std::stop_token, const auto& send) {
                for (int i = 1; i <= 3; ++i)
                    send(i);
            },
            [&](const int& number) { heard.push_back(number); });
        // Deaf to the stop: it waits for a writer that comes only after the end.
        background.run<int>([pipe](std::stop_token, const auto& send) { send(std::ifstream(pipe).get()); },
                            [&](const int& got) { heard.push_back(got); });
        for (const auto end = Steady::now() + 10s; heard.size() < 3 && Steady::now() < end; background.deliver())
            std::this_thread::sleep_for(1ms);
        ending = Steady::now();
    }
    // Before, the end waited for the pipe. The bound leaves room for a loaded machine.
    EXPECT_LT(Steady::now() - *ending, host::Background::grace + 1s);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    // The work ends now, and its reply reaches nobody.
    measured = true;
}

} // namespace
