/// A list of callbacks, each of which ends with its node.
#pragma once

#include "stage/ref.h"

#include <functional>
#include <vector>

namespace stage {

class Node;

/// A listener answers true to consume the event. Listeners may come and go during a call; a new one hears the next.
template <class... Event>
class Listeners {
public:
    using Callback = std::function<bool(Event...)>;

    Handle add(Ref<Node> owner, Callback callback)
    {
        const auto& entry = entries_.emplace_back(std::make_shared<Entry>(std::move(owner), std::move(callback)));
        return Handle(std::shared_ptr<bool>(entry, &entry->active));
    }

    bool call(Event... event)
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->listening(); });
        for (const auto& entry : std::vector(entries_))
            if (entry->listening() && entry->callback(event...))
                return true;
        return false;
    }

private:
    struct Entry {
        Entry(Ref<Node> owner, Callback callback) : owner(std::move(owner)), callback(std::move(callback)) {}
        bool listening() const { return active && owner; }

        Ref<Node> owner;
        Callback callback;
        bool active = true;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace stage
