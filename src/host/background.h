/// Work on other threads, and the way of its replies back to the game's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace host {

class Background {
public:
    /// How long the end of the game waits for work to heed the stop.
    static constexpr std::chrono::milliseconds grace{500};

    Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    /// Asks all work to stop, and waits for it a moment at the most: work that is held up, say by a disk or a device,
    /// is left to end with the process, so that nothing holds up the end of the game. Replies not yet delivered are
    /// dropped.
    ~Background();

    /// The work gets a thread of its own, and `send` for its messages, which reach `receive` on the game's thread. It
    /// holds nothing of the game's, since it may outlive it: only its messages, which are plain data. What it throws
    /// comes out of `deliver`.
    template <class Message>
    void run(std::function<void(std::stop_token, const std::function<void(Message)>& send)> work,
             std::function<void(const Message&)> receive);
    /// From the game's thread.
    void post(std::function<void()> reply) { shared_->post(std::move(reply)); }
    /// On the game's thread: runs what was posted before the call.
    void deliver();

private:
    /// What the threads share with the game, and keep while they run.
    struct Shared {
        std::mutex mutex;
        std::condition_variable ended;
        int running = 0;
        std::vector<std::function<void()>> replies;
        std::stop_source stop;

        void post(std::function<void()> reply);
    };

    void start(int receiver, std::function<void(std::stop_token, Shared&)> work);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    /// The game's listeners, held here on the game's thread while their work runs. The threads see them only weakly.
    std::map<int, std::shared_ptr<void>> receivers_;
    int nextReceiver_ = 0;
};

template <class Message>
void Background::run(std::function<void(std::stop_token, const std::function<void(Message)>&)> work,
                     std::function<void(const Message&)> receive)
{
    using Receiver = std::function<void(const Message&)>;
    const auto receiver = std::make_shared<Receiver>(std::move(receive));
    const int id = nextReceiver_++;
    receivers_[id] = receiver;
    start(id, [work = std::move(work), weak = std::weak_ptr(receiver)](std::stop_token stop, Shared& shared) {
        work(std::move(stop), [&shared, weak](Message message) {
            shared.post([weak, message = std::move(message)] {
                if (const auto alive = weak.lock())
                    (*alive)(message);
            });
        });
    });
}

} // namespace host
