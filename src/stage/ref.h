/// How everyone but its group holds on to a node.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace stage {

/// Reads as empty once the node is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& node) : node_(&node), alive_(node.aliveFlag()) {}
    Ref(T* node) : node_(node), alive_(node ? node->aliveFlag() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!get())
            throw std::logic_error("a removed node was used");
        return *node_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    /// Removes the node when there still is one.
    void remove() const
    {
        if (T* node = get())
            node->remove();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Ends a timer or a listener before its node does. Dropping the handle ends nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<bool> active) : active_(std::move(active)) {}

    bool active() const
    {
        const auto flag = active_.lock();
        return flag && *flag;
    }
    void cancel() const
    {
        if (const auto flag = active_.lock())
            *flag = false;
    }

private:
    std::weak_ptr<bool> active_;
};

} // namespace stage
