/*
 * Grows and shrinks the player's chain, and keeps the scopes of its super pieces exposed while it
 * is long enough. A touch goes through `selectItem`, which appends, steps back or ignores, and may
 * then activate the last super piece. Unselecting or dropping a piece goes through `deactivate`,
 * which lifts its scope again.
 */
#include "match3/chain.h"

#include "match3/trace.h"

namespace match3 {
namespace {

void expose(const Items& scope, bool exposed)
{
    for (const auto& item : scope)
        if (item)
            item->expose(exposed);
}

} // namespace

std::vector<Item*> Chain::scopeOf(const Item& super) const
{
    std::vector<Item*> scope;
    // Element ids start at 1, so id 1 reads entry 0. The super piece must be on the board to have
    // a cell.
    for (const Cell cell : scopes_[super.props().typeId - 1].around(*field_.getItemColRow(super), model_))
        if (Item* item = field_.itemAt(cell); !contains(*item))
            scope.push_back(item);
    return scope;
}

void Chain::selectItem(Item& item)
{
    if (item.props().exposed || !field_.getItemColRow(item))
        return;
    if (contains(item)) {
        // With A, B, C in the chain, touching B again lets go of C; touching A or C changes
        // nothing.
        if (items_.size() >= 2 && &item == items_[items_.size() - 2])
            unselectFrom(items_.size() - 1);
        return;
    }
    if (accepts(item)) {
        items_.push_back(&item);
        trace_.selected(item);
        item.invokeEvent(ItemEvent::Name::selected, static_cast<int>(items_.size()));
    }
    activateLastSuper();
}

bool Chain::accepts(const Item& item) const
{
    if (items_.empty())
        return true;
    const Item& last = *items_.back();
    return item.props().type == last.props().type && touching(*field_.getItemColRow(item), *field_.getItemColRow(last));
}

void Chain::unselectFrom(std::size_t first)
{
    // Each erase moves the next piece into `first`, while `position` keeps counting: cutting a
    // chain of four at index 2 reports 3, then 4.
    for (int position = static_cast<int>(first) + 1; first < items_.size(); ++position) {
        Item& item = *items_[first];
        deactivate(item);
        item.invokeEvent(ItemEvent::Name::unselected, position);
        std::erase(items_, &item);
    }
    deactivateIfShort();
}

void Chain::drop(Item& item)
{
    deactivate(item);
    std::erase(items_, &item);
    deactivateIfShort();
}

void Chain::clear()
{
    items_.clear();
    exposed_.clear();
}

void Chain::activateLastSuper()
{
    const auto last = std::find_if(items_.rbegin(), items_.rend(), [](Item* item) { return item->props().isSuper; });
    if (!longEnough() || last == items_.rend() || (*last)->props().activated)
        return;
    Item& super = **last;
    const std::vector<Item*> scope = scopeOf(super);
    super.activate(true);
    exposed_[super.serial()] = Items(scope.begin(), scope.end());
    exposeScopes();
    trace_.activated(items_, super, scope);
    onSuper_(SuperItemEvent::Name::activated, super, exposed_[super.serial()]);
}

void Chain::deactivate(Item& item)
{
    // Taking the entry out first keeps `exposeScopes` below from exposing this scope again. A
    // piece without an entry has nothing to lift, so callers need not check.
    const auto entry = exposed_.extract(item.serial());
    if (!entry)
        return;
    Items& scope = entry.mapped();
    std::erase(scope, nullptr);
    item.activate(false);
    expose(scope, false);
    // Scopes overlap, and what another super piece covers stays exposed.
    exposeScopes();
    onSuper_(SuperItemEvent::Name::deactivated, item, scope);
}

void Chain::deactivateIfShort()
{
    if (!longEnough())
        for (Item* item : items_)
            deactivate(*item);
}

void Chain::exposeScopes()
{
    for (const auto& [serial, scope] : exposed_)
        expose(scope, true);
}

} // namespace match3
