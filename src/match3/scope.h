/// What a chain reaches beyond itself: the scopes of super pieces, and the obstacles beside it.
#pragma once

#include "match3/board.h"

#include <string_view>

namespace match3 {

class Scope {
public:
    /// Each pattern is "X;Y". A side is an offset, or "-" or "+" for a ray to the board's edge. Throws `Error`.
    explicit Scope(const std::vector<std::string>& patterns);

    /// The cells of the elements and breakable obstacles it covers: pattern by pattern, and along a ray outward.
    std::vector<Cell> around(Cell centre, const Board& board) const;

private:
    struct Pattern {
        /// A single cell has no stride.
        Cell first, stride;
    };

    std::vector<Pattern> patterns_;
};

/// The hits that a release deals, by cell: one to each breakable obstacle that lies side by side with collected
/// elements, however many they are, and one to each that is collected itself.
std::map<Cell, int> obstacleHits(const Board& board, const std::vector<Cell>& collected);

} // namespace match3
