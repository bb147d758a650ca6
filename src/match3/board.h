/// The board as plain data: which piece stands in which cell.
#pragma once

#include "match3/cell.h"
#include "match3/types.h"

#include <string_view>

namespace match3 {

struct Piece {
    int serial = 0;
    const ItemParams* kind = nullptr;
};

class Board {
public:
    Board(int width, int height) : width_(width), height_(height), pieces_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(Cell cell) const;
    /// Row by row from the top, each from the left.
    std::vector<Cell> occupiedCells() const;

    /// Null for an empty cell and for one outside the board.
    const Piece* at(Cell cell) const;
    /// On the board, and empty.
    bool isFree(Cell cell) const { return contains(cell) && !at(cell); }
    bool holdsMovable(Cell cell) const { return at(cell) && !at(cell)->kind->isStatic; }
    std::optional<Cell> find(int serial) const;

    /// A new piece takes the cell, whatever stood there.
    void create(Cell cell, const ItemParams& kind) { pieces_[index(cell)] = {++lastSerial_, &kind}; }
    void clear(Cell cell) { pieces_[index(cell)] = {}; }
    void swap(Cell a, Cell b) { std::swap(pieces_[index(a)], pieces_[index(b)]); }

private:
    int index(Cell cell) const { return (cell.row - 1) * width_ + cell.col - 1; }

    int width_, height_;
    std::vector<Piece> pieces_;
    int lastSerial_ = 0;
};

/// The fewest pieces of a chain, and so of a group that counts.
inline constexpr int shortestChain = 3;

/// Side by side or corner to corner.
bool touching(Cell a, Cell b);

/// The groups in which a chain can be drawn: enough touching pieces of one element.
std::vector<std::vector<Cell>> findCombos(const Board& board);

/// Whether a chain can be drawn through pieces of that element (its super pieces count): one of the groups is of it.
/// The level and the test rig ask this, so that "is there a chain of three" has one answer.
bool offersChainOf(const Board& board, std::string_view type);

/// Chains through pieces of that element, as a finger looking for one finds them: from each of its pieces, column by
/// column and each from the top, always on to the first touching piece of it that is not in the chain yet, until the
/// chain holds `longest`. Only those that count are given, and there is one exactly when `offersChainOf` says so.
std::vector<std::vector<Cell>> chainsOf(const Board& board, std::string_view type, std::size_t longest);

} // namespace match3
