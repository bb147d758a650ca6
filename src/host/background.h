/// Work on other threads, and the way of its replies back to the game's.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <vector>

namespace host {

class Background {
public:
    /// Asks all work to stop and waits for it. Replies not yet delivered are dropped.
    ~Background();

    /// The work gets a thread of its own. What it throws comes out of `deliver`.
    void run(std::function<void(std::stop_token)> work);
    /// From any thread.
    void post(std::function<void()> reply);
    /// On the game's thread: runs what was posted before the call.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> replies_;
    std::stop_source stop_;
    std::vector<std::future<void>> running_;
};

} // namespace host
