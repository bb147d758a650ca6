/// Places on the board, and the ways that pieces take between them.
#pragma once

#include <compare>
#include <map>
#include <set>
#include <vector>

namespace match3 {

/// Column 1 is the left one and row 1 the top one. Row 0, above the board, is where new pieces enter.
struct Cell {
    int col = 0, row = 0;

    friend Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    auto operator<=>(const Cell&) const = default;
};

using Cells = std::set<Cell>;

inline constexpr int spawnRow = 0;

/// Without steps, the piece stays at its start.
struct Route {
    Cell start;
    std::vector<Cell> steps;

    bool operator==(const Route&) const = default;
};

/// By the cell in which each ends.
using Routes = std::map<Cell, Route>;

} // namespace match3
