/// The board as plain data: which piece stands in which cell.
#pragma once

#include "match3/cell.h"
#include "match3/types.h"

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

} // namespace match3
