/// The board as it is seen: the cells, and on them an `Item` for each piece of the model.
#pragma once

#include "match3/board.h"
#include "match3/item.h"
#include "match3/params.h"

namespace match3 {

class Trace;

class Field : public stage::Group {
public:
    struct Reports {
        /// Every column has come to rest.
        stage::Action updated;
        stage::Action touchEnded;
    };

    Field(stage::Stage& stage, const Params& params, const Board& board, const Trace& trace, Item::Setting setting,
          Reports reports);

    /// The item of the piece in that cell, made when first asked for; null when there is no piece.
    Item* itemAt(Cell cell);
    std::optional<Cell> getItemColRow(const Item& item) const;
    /// Deletes the item of a piece that has left the model.
    void dispose(Item& item);

    void showCells();
    /// One update at a time. When nothing moves, it reports before it returns.
    void update(const Routes& routes);
    bool moving() const { return routers_in_action_ > 0; }
    /// Ends the touch on the board's behalf, unless pieces are moving.
    void loseFocus();
    void insertUnderAllItems(stage::Node& node);

    stage::Vec getCellPosition(Cell cell) const;
    /// Fixed, so that the board never shifts when a piece beats, bursts or flies off.
    std::optional<stage::Box> bounds() const override;

private:
    stage::Node& makeCell(Cell cell);
    void columnDone();

    const Params& params_;
    const Board& model_;
    const Trace& trace_;
    Item::Setting setting_;
    Reports reports_;
    /// By serial.
    std::map<int, Item*> items_;
    int routers_in_action_ = 0;
};

} // namespace match3
