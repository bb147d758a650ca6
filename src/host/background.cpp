#include "host/background.h"

#include <thread>

namespace host {

Background::~Background()
{
    std::vector<std::function<void()>> dropped;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stop.request_stop();
        shared_->ended.wait_for(lock, grace, [this] { return shared_->running == 0; });
        dropped.swap(shared_->replies);
    }
    // What the game posted itself may hold the game's own things, which must go on this thread. The listeners go with
    // the members.
}

void Background::Shared::post(std::function<void()> reply)
{
    const std::lock_guard lock(mutex);
    replies.push_back(std::move(reply));
}

void Background::start(int receiver, std::function<void(std::stop_token, Shared&)> work)
{
    {
        const std::lock_guard lock(shared_->mutex);
        ++shared_->running;
    }
    std::thread([shared = shared_, receiver, work = std::move(work), this] {
        try {
            work(shared->stop.get_token(), *shared);
        } catch (...) {
            shared->post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
        // Run only by `deliver`, so only while the game and this are there.
        shared->post([this, receiver] { receivers_.erase(receiver); });
        const std::lock_guard lock(shared->mutex);
        --shared->running;
        shared->ended.notify_all();
    }).detach();
}

void Background::deliver()
{
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(shared_->mutex);
        arrived.swap(shared_->replies);
    }
    for (const auto& reply : arrived)
        reply();
}

} // namespace host
