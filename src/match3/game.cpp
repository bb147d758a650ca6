/*
 * Hands the host's calls to the one `Brain` it owns, and keeps only a reference to its frame and
 * the board's size besides. Most methods first ask whether the brain is running, and if it is not
 * they do nothing or give an empty answer; `pause`, `stop` and `getStats` pass straight through.
 */
#include "match3/game.h"

#include "match3/brain.h"

#include <fmt/core.h>

namespace match3 {

// `brain_` is declared first in the class, so it is built before the three members that read from
// it.
Game::Game(stage::Group& parent, stage::Console& console, Params params)
    : brain_(std::make_unique<Brain>(*this, parent, console, std::move(params))),
      field(brain_->frame()),
      gridWidth(brain_->board().width()),
      gridHeight(brain_->board().height())
{
}

// Defaulted here because the header only declares `Brain`, and `unique_ptr` needs the whole type
// to delete it.
Game::~Game() = default;

void Game::start()
{
    if (brain_->running())
        brain_->start();
}

void Game::pause()
{
    brain_->interrupt();
}

void Game::resume()
{
    if (brain_->running())
        brain_->resume();
}

void Game::stop()
{
    brain_->stop();
}

void Game::loseFocus()
{
    if (brain_->running())
        brain_->view().loseFocus();
}

void Game::insertUnderAllItems(stage::Node& node)
{
    if (brain_->running())
        brain_->view().insertUnderAllItems(node);
}

Item* Game::getItem(int col, int row) const
{
    // Comes before the range check, so after a stop even a cell outside the board gives null
    // instead of throwing.
    if (!brain_->running())
        return nullptr;
    if (!brain_->board().contains({col, row}))
        throw Error(fmt::format("M3Brain getItem: col, row == {}, {}", col, row));
    return brain_->view().itemAt({col, row});
}

Items Game::getAllItems() const
{
    // Columns and rows count from 1. Empty cells give null and are left out, and after a stop that
    // holds for every cell, so the list is empty.
    Items items;
    for (int col = 1; col <= gridWidth; ++col)
        for (int row = 1; row <= gridHeight; ++row)
            if (Item* item = getItem(col, row))
                items.emplace_back(item);
    return items;
}

std::optional<Cell> Game::cellOf(const Item& item) const
{
    return brain_->running() ? brain_->view().getItemColRow(item) : std::nullopt;
}

Items Game::selection() const
{
    const std::vector<Item*>& chain = brain_->chain().items();
    return brain_->running() ? Items(chain.begin(), chain.end()) : Items{};
}

bool Game::ready() const
{
    return brain_->running() && brain_->takesChain();
}

bool Game::offersChainOf(std::string_view type) const
{
    // The qualifier picks the free function; without it the name would find this method.
    return brain_->running() && match3::offersChainOf(brain_->board(), type);
}

std::vector<std::vector<Cell>> Game::chainsOf(std::string_view type, std::size_t longest) const
{
    return brain_->running() ? match3::chainsOf(brain_->board(), type, longest) : std::vector<std::vector<Cell>>{};
}

bool Game::cancelItemDeletion(Item& item)
{
    return brain_->running() && brain_->removeFromTrash(item);
}

void Game::replaceItem(Item& item, std::string_view name)
{
    if (brain_->running())
        brain_->replaceItem(item, name);
}

void Game::removeItems(const Items& items, bool earn)
{
    if (brain_->running())
        brain_->removeItems(items, earn);
}

void Game::resetTask(int id)
{
    if (brain_->running())
        brain_->ledger().resetTask(id);
}

Stats Game::getStats() const
{
    return {brain_->ledger().moves()};
}

} // namespace match3
