/// Small boards written as text, in the legend of `support/board_legend.h`. The engine's tests know one frozen piece,
/// the frozen crystal `1`.
#pragma once

#include "match3/board.h"
#include "match3/catalog.h"
#include "support/board_legend.h"

namespace match3::test {

using Rows = std::vector<std::string>;

using support::boardLegend;

/// The level's kinds of piece, without their pictures. All new pieces are suns.
inline Params paramsFor(const Rows& rows)
{
    Params params;
    // The width comes from the first row, so there must be at least one row and the others must be
    // as long.
    params.gridWidth = static_cast<int>(rows.front().size());
    params.gridHeight = static_cast<int>(rows.size());
    params.xpos = 360;
    params.ypos = 640;
    params.cellSize = 29;
    params.itemSize = 33;
    params.comboItems = {{"crystal"}, {"fire"}, {"green"}, {"sun"}, {"water"}};
    // Scopes are column;row offsets from the piece. A lone sign runs to the edge of the board:
    // "0;-" and "0;+" cover the whole column, "-;0" and "+;0" the whole row.
    params.superItems = {
        {"super_crystal", {}, {"-1;-1", "-2;-2", "+1;-1", "+2;-2", "+1;+1", "+2;+2", "-1;+1", "-2;+2"}},
        {"super_fire", {}, {"-1;0", "-1;-1", "0;-1", "1;-1", "1;0", "1;1", "0;1", "-1;1"}},
        {"super_green", {}, {"0;-", "0;+"}},
        {"super_sun", {}, {"-2;0", "-2;-2", "0;-2", "2;-2", "2;0", "2;2", "0;2", "-2;2"}},
        {"super_water", {}, {"-;0", "+;0"}}};
    params.noComboItems = {{"freeze_crystal", {}, 1}};
    params.additionalItems = {{"empty", {}, 0, true}, {"wood", {}, 1, true}, {"brick", {}, 2, true}, {"boot", {}, 1}};
    params.probability = {{"sun", 1}};
    params.maxAvailableMoves = 1000;
    params.comboToSuper = 8;
    params.awards.value = {10, 10, 10, 10, 10};
    // The goal is out of reach for a small board, so a test that sets no tasks of its own is not
    // ended by this one.
    params.tasks = {{.score = 1e9}};
    for (int row = 1; row <= params.gridHeight; ++row)
        for (int col = 1; col <= params.gridWidth; ++col)
            if (const char letter = rows[row - 1][col - 1]; letter != '.')
                params.initPlaces[boardLegend.at(letter)].insert({col, row});
    return params;
}

inline char letterOf(const ItemParams* kind)
{
    // Reads the legend backwards, from name to letter. Super pieces are found by `superName`,
    // others by `type`; an empty cell or a name without a letter becomes a dot.
    for (const auto& [letter, name] : boardLegend)
        if (kind && name == (kind->isSuper ? kind->superName : kind->type))
            return letter;
    return '.';
}

inline Rows rowsOf(int width, int height, const auto& kindAt)
{
    Rows rows(height);
    for (int row = 1; row <= height; ++row)
        for (int col = 1; col <= width; ++col)
            rows[row - 1] += letterOf(kindAt(Cell{col, row}));
    return rows;
}

/// The model alone, exactly as written: nothing has fallen yet.
struct Model {
    explicit Model(const Rows& rows) : params(paramsFor(rows)), board(params.gridWidth, params.gridHeight)
    {
        // Pieces are created directly in their cells, without a fall or a refill, so gaps stay
        // gaps.
        for (const auto& [name, cells] : params.initPlaces)
            for (const Cell cell : cells)
                board.create(cell, catalog.getItemParams(name));
    }

    Rows rows() const
    {
        return rowsOf(board.width(), board.height(),
                      [this](Cell cell) { return board.at(cell) ? board.at(cell)->kind : nullptr; });
    }

    // The order matters: members are built as declared, and the catalog is made from `params`.
    Params params;
    Catalog catalog{params};
    Board board;
};

} // namespace match3::test
