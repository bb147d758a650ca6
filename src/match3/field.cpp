/*
 * Shows the board model: keeps one view per piece, lays the cells beneath, and plays moves.
 * `update` sorts the routes into columns and gives each column a router; the last one to finish
 * triggers the report that the view is updated. The model must already hold the moved pieces,
 * since `update` finds them by their end cells.
 */
#include "match3/field.h"

#include "match3/error.h"
#include "match3/router.h"
#include "match3/trace.h"
#include "stage/stage.h"

#include <fmt/core.h>

namespace match3 {

using namespace stage;

Field::Field(Stage& stage, const Params& params, const Board& board, const Trace& trace, Item::Setting setting,
             Reports reports)
    : Group(stage),
      params_(params),
      model_(board),
      trace_(trace),
      setting_(std::move(setting)),
      reports_(std::move(reports))
{
    anchored(0.5, 0.5);
}

Item* Field::itemAt(Cell cell)
{
    const Piece* piece = model_.at(cell);
    if (!piece)
        return nullptr;
    // Views go by serial, so a piece keeps its view when the model moves it to another cell.
    Item*& item = items_[piece->serial];
    if (!item)
        item = &add<Item>(setting_, *piece->kind, piece->serial);
    return item;
}

std::optional<Cell> Field::getItemColRow(const Item& item) const
{
    return model_.find(item.serial());
}

void Field::dispose(Item& item)
{
    items_.erase(item.serial());
    item.dispose();
}

void Field::showCells()
{
    if (params_.cellSize <= 0)
        throw Error("M3Field: c.cellsize == 0 ");
    for (int col = 1; col <= model_.width(); ++col)
        for (int row = 1; row <= model_.height(); ++row) {
            Node& cell = makeCell({col, row});
            cell.moveTo(getCellPosition({col, row}));
            cell.onTouch([this](const Touch& touch) {
                if (touch.lifted())
                    reports_.touchEnded();
                return true;
            });
            insertUnderAllItems(cell);
        }
}

Node& Field::makeCell(Cell cell)
{
    const double side = params_.cellSize;
    if (params_.transparentCells.contains(cell)) {
        Rect& square = add<Rect>(side, side).hidden();
        // Hidden, but still open to touches, so lifting the finger over a transparent cell also
        // reports the end of the touch.
        square.hitTestable = true;
        return square;
    }
    const auto& images = params_.cellImage;
    if (images.empty())
        return add<Rect>(side, side, params_.cellColor).stroked(params_.borderColor, params_.borderWidth);
    // Without random choice, the images repeat down the rows: with three, row 4 uses index 0
    // again.
    return add<Image>(params_.randomBgImage ? stage().random().pick(images) : images[(cell.row - 1) % images.size()])
        .sized(side, side);
}

void Field::update(const Routes& routes)
{
    std::vector<std::vector<Journey>> columns(model_.width());
    for (const auto& [end, route] : routes) {
        Item& item = *itemAt(end);
        item.visualize();
        item.toFront();
        item.moveTo(getCellPosition(route.start));
        Journey journey{&item, route.start.row == spawnRow, {}};
        for (const Cell step : route.steps)
            journey.steps.push_back(getCellPosition(step));
        columns[route.start.col - 1].push_back(std::move(journey));
    }

    // Set in full before any router starts, so one that finishes at once cannot bring the count to
    // zero early. Columns without journeys get a router too, hence the board's width.
    routers_in_action_ = model_.width();
    for (auto& journeys : columns)
        add<Router>().run(std::move(journeys), [this] { columnDone(); });
}

void Field::columnDone()
{
    trace_.columnDone();
    if (--routers_in_action_ == 0)
        reports_.updated();
}

void Field::loseFocus()
{
    if (!moving())
        reports_.touchEnded();
}

void Field::insertUnderAllItems(Node& node)
{
    insert(node);
    if (const auto items = children<Item>(); !items.empty())
        insert(indexOf(*items.front()), node);
}

Vec Field::getCellPosition(Cell cell) const
{
    if (cell.col < 1 || cell.col > model_.width() || cell.row < spawnRow || cell.row > model_.height())
        throw Error(fmt::format("M3Field: getCellPosition params col, row == {}, {}", cell.col, cell.row));
    // With a cell size of 40, cell (3, 2) lies at (80, 80), and the spawn row at y 0, one cell
    // above row 1.
    return Vec{cell.col - 1.0, 1.0 * cell.row} * params_.cellSize;
}

std::optional<Box> Field::bounds() const
{
    const double cellReach = params_.cellSize / 2.0;
    const double itemReach = std::max(cellReach, params_.itemSize / 2.0);
    // Five columns and six rows of size 40, with pieces of 50, give -25, -20, 185 and 265; the top
    // edge takes in the spawn row.
    const Vec last = getCellPosition({model_.width(), model_.height()});
    return Box{-itemReach, -cellReach, last.x + itemReach, last.y + itemReach};
}

} // namespace match3
