/// The refill: new pieces enter at the top, pieces fall, and pieces slide diagonally around what never moves.
#pragma once

#include "match3/board.h"

#include <functional>

namespace match3 {

/// Fills every cell that can be reached, and adds each move to the route of its piece. Every movable piece above the
/// bottom row ends up with a route, most of them without steps.
void arrangeItems(Board& board, Routes& routes, const std::function<const ItemParams&()>& nextKind);

} // namespace match3
