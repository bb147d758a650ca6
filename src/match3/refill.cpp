/*
 * Fills the model's gaps step by step and writes down the way of each piece as it goes.
 * `arrangeItems` repeats three passes, spawn, drop and slide, over one board and one route map,
 * which `tryStep` changes together so that a route is always filed under its piece's present cell.
 */
#include "match3/refill.h"

namespace match3 {
namespace {

constexpr Cell down{0, 1}, downLeft{-1, 1}, downRight{1, 1};

struct Refill {
    Board& board;
    Routes& routes;
    const std::function<const ItemParams&()>& nextKind;

    /// Column by column, each from the bottom up, so that a piece finds room made by the one below it.
    std::vector<Cell> movableCells() const
    {
        // The bottom row is left out, since nothing there can go lower.
        std::vector<Cell> cells;
        for (int col = 1; col <= board.width(); ++col)
            for (int row = board.height() - 1; row >= 1; --row)
                if (board.holdsMovable({col, row}))
                    cells.push_back({col, row});
        return cells;
    }

    bool tryStep(Cell& cell, Cell direction)
    {
        const Cell next = cell + direction;
        if (!board.isFree(next))
            return false;
        board.swap(cell, next);
        // The route must exist already. `dropItems` gives one to every movable piece above the
        // bottom row, and it has always run before a slide.
        Route route = std::move(routes.extract(cell).mapped());
        route.steps.push_back(next);
        routes[next] = std::move(route);
        // The caller's cell follows the piece, so `dropItems` can go on stepping from there.
        cell = next;
        return true;
    }

    bool spawnNewItems()
    {
        bool spawned = false;
        for (int col = 1; col <= board.width(); ++col)
            if (const Cell top{col, 1}; board.isFree(top)) {
                board.create(top, nextKind());
                routes[top] = {{col, spawnRow}, {top}};
                spawned = true;
            }
        return spawned;
    }

    bool dropItems()
    {
        bool fell = false;
        for (Cell cell : movableCells()) {
            // Keeps the route of a piece that has already moved or just entered, and starts an
            // empty one for the others.
            routes.try_emplace(cell, Route{cell, {}});
            while (tryStep(cell, down))
                fell = true;
        }
        return fell;
    }

    /// One piece only, since what falls into the gap it leaves comes first.
    bool slideItems()
    {
        for (Cell cell : movableCells())
            if (tryStep(cell, downLeft) || tryStep(cell, downRight))
                return true;
        return false;
    }
};

} // namespace

void arrangeItems(Board& board, Routes& routes, const std::function<const ItemParams&()>& nextKind)
{
    Refill refill{board, routes, nextKind};
    // The short circuit sets the priority: pieces fall only when no top cell is free, and slide
    // only when nothing falls. An empty column of three rows gets routes of 3, 2 and 1 steps, the
    // first piece going to the bottom.
    while (refill.spawnNewItems() || refill.dropItems() || refill.slideItems()) {
    }
}

} // namespace match3
