/*
 * Answers questions about the pieces on the grid: where they stand, and which of them can be
 * joined into a chain. Cells count from 1 and map to one row-by-row vector. `findCombos` splits
 * the elements into touching groups, which `offersChainOf` reads; `chainsOf` walks real paths
 * through one element.
 */
#include "match3/board.h"

#include <algorithm>
#include <cstdlib>

namespace match3 {
namespace {

/// Moves the first of the cells, and all of its element that hang together with it, out of the list.
std::vector<Cell> takeGroup(const Board& board, std::vector<Cell>& cells)
{
    std::vector<Cell> group{cells.front()};
    cells.erase(cells.begin());
    const int typeId = board.at(group.front())->kind->typeId;
    // The group grows as it is read, so pieces reached through others are tested in their turn. An
    // index survives the growth, where an iterator might not.
    for (std::size_t i = 0; i < group.size(); ++i)
        for (auto cell = cells.begin(); cell != cells.end();) {
            if (touching(*cell, group[i]) && board.at(*cell)->kind->typeId == typeId) {
                group.push_back(*cell);
                cell = cells.erase(cell);
            } else {
                ++cell;
            }
        }
    return group;
}

} // namespace

bool Board::contains(Cell cell) const
{
    return 1 <= cell.col && cell.col <= width_ && 1 <= cell.row && cell.row <= height_;
}

std::vector<Cell> Board::occupiedCells() const
{
    std::vector<Cell> cells;
    for (int row = 1; row <= height_; ++row)
        for (int col = 1; col <= width_; ++col)
            if (at({col, row}))
                cells.push_back({col, row});
    return cells;
}

const Piece* Board::at(Cell cell) const
{
    // Bounds first, since the index of an outside cell could name another cell or none.
    return contains(cell) && pieces_[index(cell)].kind ? &pieces_[index(cell)] : nullptr;
}

std::optional<Cell> Board::find(int serial) const
{
    // Empty cells have serial 0 and pieces count from 1. On a board 7 wide, index 9 is column 3,
    // row 2.
    for (int i = 0; i < std::ssize(pieces_); ++i)
        if (pieces_[i].serial == serial)
            return Cell{i % width_ + 1, i / width_ + 1};
    return std::nullopt;
}

bool touching(Cell a, Cell b)
{
    return std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1;
}

std::vector<std::vector<Cell>> findCombos(const Board& board)
{
    std::vector<Cell> elements = board.occupiedCells();
    std::erase_if(elements, [&](Cell cell) { return !board.at(cell)->kind->isElement(); });

    std::vector<std::vector<Cell>> combos;
    // Small groups are taken out of the list too, so it always runs empty.
    while (!elements.empty())
        if (auto group = takeGroup(board, elements); std::ssize(group) >= shortestChain)
            combos.push_back(std::move(group));
    return combos;
}

bool offersChainOf(const Board& board, std::string_view type)
{
    return std::ranges::any_of(
        findCombos(board), [&](const std::vector<Cell>& group) { return board.at(group.front())->kind->type == type; });
}

std::vector<std::vector<Cell>> chainsOf(const Board& board, std::string_view type, std::size_t longest)
{
    std::vector<Cell> cells;
    for (int col = 1; col <= board.width(); ++col)
        for (int row = 1; row <= board.height(); ++row)
            if (const Piece* piece = board.at({col, row});
                piece && piece->kind->isElement() && piece->kind->type == type)
                cells.push_back({col, row});

    std::vector<std::vector<Cell>> chains;
    for (const Cell start : cells) {
        std::vector<Cell> chain{start};
        const auto follows = [&](Cell cell) {
            return touching(cell, chain.back()) && std::ranges::count(chain, cell) == 0;
        };
        // No step is taken back. In a row of three, a start in the middle goes left, is stuck at
        // two and is dropped; the starts at the two ends reach three.
        for (auto next = cells.begin();
             chain.size() < longest && (next = std::ranges::find_if(cells, follows)) != cells.end();)
            chain.push_back(*next);
        if (std::ssize(chain) >= shortestChain)
            chains.push_back(std::move(chain));
    }
    return chains;
}

} // namespace match3
