/// All that chance does to a board: the first fill, the refills and the shuffle. None of it can go on for ever.
#pragma once

#include "match3/bag.h"
#include "match3/board.h"

namespace match3 {

class Dealer {
public:
    /// Throws `Error` for start pieces or shares that make no sense.
    Dealer(const Params& params, const Catalog& catalog, stage::Random& random);

    /// Fills the board from scratch. Throws `Error` when no deal offers enough groups.
    Routes createInitModel(Board& board);
    void refill(Board& board, Routes& routes);
    bool offersEnough(const Board& board) const;
    /// Swaps pieces until there are enough groups; failing that, deals the movable pieces anew as elements. When even
    /// that fails, the board stays as it was and there are no routes.
    std::optional<Routes> mixModel(Board& board);

private:
    std::optional<Routes> swapUntilEnough(Board& board);
    void swapPass(Board& board, std::set<int>& moved);
    std::optional<Routes> dealElements(Board& board);

    Bag bag_;
    stage::Random& random_;
    int minAvailableCombos_;
    std::map<Cell, const ItemParams*> startPieces_;
};

} // namespace match3
