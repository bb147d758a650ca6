/*
 * Works out which cells a super piece covers and which obstacles a release hits. `Scope` parses
 * its patterns once into a first offset and a stride, and `around` walks them from any centre;
 * `obstacleHits` looks only at the collected cells and their four neighbours.
 */
#include "match3/scope.h"

#include "match3/error.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace match3 {
namespace {

struct Side {
    int first = 0, stride = 0;
};

Side parseSide(std::string_view text)
{
    if (text.empty())
        return {};
    // A ray starts beside the centre and goes on in the same direction, so "-;2" begins at (-1, 2)
    // and runs left along that row.
    if (text == "-")
        return {-1, -1};
    if (text == "+")
        return {1, 1};
    Side side;
    const char* end = text.data() + text.size();
    // `from_chars` does not accept a leading plus, so it is skipped. Stopping short of the end
    // means stray characters, as in "2x".
    if (std::from_chars(text.data() + text.starts_with('+'), end, side.first).ptr != end)
        throw Error(fmt::format("M3Brain: wrong scope offset \"{}\"!", text));
    return side;
}

} // namespace

Scope::Scope(const std::vector<std::string>& patterns)
{
    for (const std::string_view pattern : patterns) {
        const std::size_t split = pattern.find(';');
        const Side x = parseSide(pattern.substr(0, split));
        // Without a separator y is 0. Otherwise `npos + 1` would wrap to 0 and the whole text
        // would be read again as y.
        const Side y = split == pattern.npos ? Side{} : parseSide(pattern.substr(split + 1));
        patterns_.push_back({{x.first, y.first}, {x.stride, y.stride}});
    }
}

std::vector<Cell> Scope::around(Cell centre, const Board& board) const
{
    std::vector<Cell> cells;
    for (const Pattern& pattern : patterns_)
        for (Cell cell = centre + pattern.first; board.contains(cell); cell = cell + pattern.stride) {
            const Piece* piece = board.at(cell);
            // A cell covered by two patterns is listed once, at its first place. Empty cells and
            // other obstacles are passed over but do not stop a ray.
            if (piece && (piece->kind->isElement() || piece->kind->isBreakable()) && !std::ranges::count(cells, cell))
                cells.push_back(cell);
            // Without a stride the loop would stay on this cell forever.
            if (pattern.stride == Cell{})
                break;
        }
    return cells;
}

std::map<Cell, int> obstacleHits(const Board& board, const std::vector<Cell>& collected)
{
    const auto breakable = [&](Cell cell) { return board.at(cell) && board.at(cell)->kind->isBreakable(); };
    std::map<Cell, int> hits;
    for (const Cell cell : collected)
        if (board.at(cell)->kind->isElement())
            for (const Cell side : {Cell{0, -1}, Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}})
                if (breakable(cell + side))
                    hits[cell + side] = 1;
    for (const Cell cell : collected)
        if (breakable(cell))
            ++hits[cell];
    return hits;
}

} // namespace match3
