/// The match-3 board as its host sees it: build one, start it, and learn the rest from the callbacks.
///
/// Every method may be called at any time, also from inside a callback. A removal or a `resume` asked for there takes
/// effect as soon as the step that raised the callback is over.
#pragma once

#include "match3/error.h"
#include "match3/item.h"
#include "match3/params.h"

namespace match3 {

class Brain;

struct Stats {
    /// The number of accepted chains.
    int moves = 0;
};

class Game {
    std::unique_ptr<Brain> brain_;

public:
    /// Deals the board and puts `field` on top in `parent`; nothing shows until `start`. Throws `Error`.
    Game(stage::Group& parent, stage::Console& console, Params params);
    /// Takes `field` with it.
    ~Game();

    /// For the host to place and scale. Its origin is the centre of its box, which never changes: the cells, the row
    /// above them where pieces enter, and the pieces' overhang.
    stage::Group& field;
    const int gridWidth, gridHeight;

    void start();
    /// Holds back touches, the deletion of removed and replaced pieces, and with it the refill. Pauses do not nest.
    void pause();
    /// Also releases a chain that was being drawn.
    void resume();
    /// For good: from now on the methods do nothing and find no pieces. What is on the screen stays.
    void stop();
    /// The finger was lifted somewhere else: releases the chain.
    void loseFocus();

    /// Moves a node into the pieces' own frame, over the cells and under the pieces.
    void insertUnderAllItems(stage::Node& node);

    /// Null for an empty cell. Throws `Error` for one outside the board.
    Item* getItem(int col, int row) const;
    /// Column by column, each from the top.
    Items getAllItems() const;
    /// None for a piece that is not on the board.
    std::optional<Cell> cellOf(const Item& item) const;
    /// The chain being drawn.
    Items selection() const;
    /// Settled and not paused: a chain can be drawn.
    bool ready() const;
    /// A chain of that element can be drawn on the board as it stands (`match3::offersChainOf`).
    bool offersChainOf(std::string_view type) const;
    /// The chains of that element that a finger finds (`match3::chainsOf`), in cells.
    std::vector<std::vector<Cell>> chainsOf(std::string_view type, std::size_t longest) const;

    /// Keeps a piece whose removal has been announced. False when it was not about to go.
    bool cancelItemDeletion(Item& item);
    /// By a type name or super name. Ignored while pieces move, and for a piece that is chained, exposed, about to go
    /// or part of an unfinished replacement.
    void replaceItem(Item& item, std::string_view name);
    /// Outside a chain, so no move is counted and nothing is damaged. While pieces move, it waits for them to settle.
    void removeItems(const Items& items, bool earn);

    /// Queues that task once more. After `tasksPerformed`, a game that was not stopped then goes on reporting.
    void resetTask(int id);
    Stats getStats() const;
};

} // namespace match3
