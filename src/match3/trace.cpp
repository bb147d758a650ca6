/*
 * Writes the course of a game to the console as lines of text. Everything goes through `print`,
 * which alone decides whether a line comes out, so the other methods can be called with tracing
 * off.
 */
#include "match3/trace.h"

#include <fmt/core.h>

namespace match3 {
namespace {

std::string label(const Item& item)
{
    return fmt::format("#{}", item.serial());
}

} // namespace

void Trace::print(std::string_view text, const auto&... values) const
{
    // Each value follows the text after a tab, so a text with 3 and 5 gives the text, a tab, 3, a
    // tab and 5. With tracing off, nothing is formatted here.
    if (enabled_)
        console_.print((std::string(text) + ... + fmt::format("\t{}", values)));
}

void Trace::list(const std::vector<Item*>& items) const
{
    // Null entries are skipped and take no number, so the positions run on without gaps.
    int position = 0;
    for (const Item* item : items)
        if (item)
            print("... ", ++position, label(*item), item->props().type);
}

void Trace::board(const Board& board) const
{
    // One line for each row, from row 1 at the top, with each piece's type and type id.
    for (int row = 1; row <= board.height(); ++row) {
        std::string line = fmt::format("[{}]:   ", row);
        for (int col = 1; col <= board.width(); ++col) {
            const Piece* piece = board.at({col, row});
            line += piece ? fmt::format("[{}] - {} ({});    ", col, piece->kind->type, piece->kind->typeId)
                          : fmt::format("[{}] - NILL;    ", col);
        }
        print(line);
    }
}

void Trace::combos(const Board& board) const
{
    // `print` would hold the lines back anyway; leaving here also saves the search for combos.
    if (!enabled_)
        return;
    int number = 0;
    for (const auto& group : findCombos(board)) {
        print("... find combo", ++number);
        // Starts again for each group, while `number` runs on over all of them.
        int position = 0;
        for (const Cell cell : group)
            print("  comdo item", ++position, ": ", board.at(cell)->kind->type, cell.col, cell.row);
    }
}

void Trace::columnDone() const
{
    print("M3Field: updated!");
}

void Trace::selected(const Item& item) const
{
    print("M3Brain: item selected ", label(item), item.props().type);
}

void Trace::activated(const std::vector<Item*>& chain, const Item& super, const std::vector<Item*>& scope) const
{
    // The chain and the scope are two lists, each numbered from 1.
    print("M3Brain: current selection");
    list(chain);
    print("M3Brain: scope of super item ", label(super), super.props().superName);
    list(scope);
}

void Trace::points(double simple, double bonus) const
{
    print("M3Brain: earned simple points ", simple);
    // The total is printed only when it differs from the simple points: 30 with a bonus of 5 adds
    // a line with 35.
    if (bonus != 0)
        print("M3Brain: earned all points (simple + bonus) ", simple + bonus);
}

void Trace::damaged(const Item& item) const
{
    // The last two values are the damage so far and the limit, so 1 and 3 mean that two more hits
    // of strength 1 reach it.
    print("M3Brain:  demaged item ", label(item), item.props().type, item.props().damage, item.props().damageMax);
}

void Trace::trash(const std::vector<Item*>& items) const
{
    print("M3Brain: current trash");
    list(items);
}

} // namespace match3
