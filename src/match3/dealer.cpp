#include "match3/dealer.h"

#include "match3/error.h"
#include "match3/refill.h"

namespace match3 {
namespace {

/// How often each way of finding enough groups is tried before the next, harsher one.
constexpr int attempts = 200;

Route fallingTo(Cell cell)
{
    Route route{{cell.col, spawnRow}, {}};
    for (int row = 1; row <= cell.row; ++row)
        route.steps.push_back({cell.col, row});
    return route;
}

} // namespace

Dealer::Dealer(const Params& params, const Catalog& catalog, stage::Random& random)
    : bag_(params, catalog), random_(random), minAvailableCombos_(params.minAvailableCombos)
{
    for (const auto& [name, cells] : params.initPlaces) {
        const ItemParams& kind = catalog.getItemParams(name);
        // A cell named under two names keeps the first; a table that repeats a cell still gives a board.
        for (const Cell cell : cells)
            startPieces_.emplace(cell, &kind);
    }
}

Routes Dealer::createInitModel(Board& board)
{
    Routes routes;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        board = Board(board.width(), board.height());
        routes.clear();
        for (const auto& [cell, kind] : startPieces_)
            if (board.contains(cell)) {
                board.create(cell, *kind);
                routes[cell] = {cell, {}};
            }
        refill(board, routes);
        if (offersEnough(board))
            return routes;
    }
    // Routes go by cell, so they serve for whichever pieces end up there.
    if (!mixModel(board))
        throw Error("M3Brain: the board cannot offer enough combos!");
    return routes;
}

void Dealer::refill(Board& board, Routes& routes)
{
    arrangeItems(board, routes, [this]() -> const ItemParams& { return bag_.chooseItemType(random_); });
}

bool Dealer::offersEnough(const Board& board) const
{
    return std::ssize(findCombos(board)) >= minAvailableCombos_;
}

std::optional<Routes> Dealer::mixModel(Board& board)
{
    for (const auto way : {&Dealer::swapUntilEnough, &Dealer::dealElements}) {
        Board mixed = board;
        if (auto routes = (this->*way)(mixed)) {
            board = mixed;
            return routes;
        }
    }
    return std::nullopt;
}

std::optional<Routes> Dealer::swapUntilEnough(Board& board)
{
    const Board before = board;
    std::set<int> moved;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        swapPass(board, moved);
        if (!offersEnough(board))
            continue;
        Routes routes;
        for (const int serial : moved) {
            const Cell cell = *board.find(serial);
            routes[cell] = {*before.find(serial), {cell}};
        }
        return routes;
    }
    return std::nullopt;
}

/// No piece is swapped twice in one pass.
void Dealer::swapPass(Board& board, std::set<int>& moved)
{
    Cells swapped;
    const auto available = [&](Cell cell) { return board.holdsMovable(cell) && !swapped.contains(cell); };
    for (const Cell cell : board.occupiedCells()) {
        const Cell other{random_.between(1, board.width()), random_.between(1, board.height())};
        if (cell == other || !available(cell) || !available(other))
            continue;
        board.swap(cell, other);
        swapped.insert({cell, other});
        moved.insert({board.at(cell)->serial, board.at(other)->serial});
    }
}

std::optional<Routes> Dealer::dealElements(Board& board)
{
    Routes routes;
    for (const Cell cell : board.occupiedCells())
        if (board.holdsMovable(cell))
            routes[cell] = fallingTo(cell);

    const ItemParams& lastResort = bag_.chooseElement(random_);
    for (int attempt = 0; attempt <= attempts; ++attempt) {
        // One element everywhere makes a group wherever there is room for one, however bad the luck was.
        for (const auto& [cell, route] : routes)
            board.create(cell, attempt < attempts ? bag_.chooseElement(random_) : lastResort);
        if (offersEnough(board))
            return routes;
    }
    return std::nullopt;
}

} // namespace match3
