#include "host/background.h"

namespace host {

Background::~Background()
{
    stop_.request_stop();
}

void Background::run(std::function<void(std::stop_token)> work)
{
    running_.push_back(std::async(std::launch::async, [this, work = std::move(work)] {
        try {
            work(stop_.get_token());
        } catch (...) {
            post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
    }));
}

void Background::post(std::function<void()> reply)
{
    const std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

void Background::deliver()
{
    std::erase_if(running_,
                  [](const auto& work) { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(mutex_);
        arrived.swap(replies_);
    }
    for (const auto& reply : arrived)
        reply();
}

} // namespace host
