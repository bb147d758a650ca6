/// The chain that the player draws, and the scopes that its super pieces expose meanwhile.
#pragma once

#include "match3/field.h"
#include "match3/scope.h"

namespace match3 {

class Chain {
public:
    using OnSuper = std::function<void(SuperItemEvent::Name, Item& super, const Items& scope)>;

    Chain(const Board& board, Field& field, const std::vector<Scope>& scopes, const Trace& trace, OnSuper onSuper)
        : model_(board), field_(field), scopes_(scopes), trace_(trace), onSuper_(std::move(onSuper))
    {
    }

    /// In the order they were touched.
    const std::vector<Item*>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    bool longEnough() const { return std::ssize(items_) >= shortestChain; }
    bool contains(const Item& item) const { return std::ranges::count(items_, &item) > 0; }
    /// What a super piece's patterns cover now, the chain aside.
    std::vector<Item*> scopeOf(const Item& super) const;

    /// The finger is on this piece: it joins, or the chain steps back to it, or nothing happens.
    void selectItem(Item& item);
    /// Unselects every piece.
    void giveUp() { unselectFrom(0); }
    /// The piece is removed by other means, so it leaves without being unselected.
    void drop(Item& item);
    /// The pieces were collected, so nothing is unselected or deactivated.
    void clear();

private:
    bool accepts(const Item& item) const;
    void unselectFrom(std::size_t first);
    void activateLastSuper();
    void deactivate(Item& item);
    void deactivateIfShort();
    void exposeScopes();

    const Board& model_;
    Field& field_;
    /// By element.
    const std::vector<Scope>& scopes_;
    const Trace& trace_;
    OnSuper onSuper_;
    std::vector<Item*> items_;
    /// By the serial of each activated super piece.
    std::map<int, Items> exposed_;
};

} // namespace match3
