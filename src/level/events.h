/// What happens in a level that other concerns react to. The board, the house, the dragons, the dragon's panel, the
/// boosters and the lessons raise these; `LevelScene` says in one list who hears each, and in which order.
#pragma once

#include "match3/events.h"
#include "shell/vocabulary.h"

#include <functional>
#include <vector>

namespace level {

class HousePart;

/// Calls its listeners in the order in which they were added. They live as long as the scene, as all concerns do.
template <class... Arguments>
class LevelEvent {
public:
    using Listener = std::function<void(Arguments...)>;

    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Arguments... arguments) const
    {
        for (const Listener& listener : listeners_)
            listener(arguments...);
    }

private:
    std::vector<Listener> listeners_;
};

struct LevelEvents {
    /// A piece joined the chain being drawn, as its `index`th, from 1.
    LevelEvent<match3::Item&, int> drawn;
    /// The finger went back over the piece before it: this one, the `index`th, left the chain.
    LevelEvent<match3::Item&, int> undrawn;
    /// A chain was taken: one move was made.
    LevelEvent<const match3::Items&> collected;
    /// A piece is leaving the board: collected, broken or taken by a booster.
    LevelEvent<match3::Item&> removed;
    /// What the board says of a piece that the level only shows: it moved, was damaged, replaced or inserted.
    LevelEvent<const match3::ItemEvent&> pieceShown;
    /// A super piece's scope was shown or hidden.
    LevelEvent<const match3::SuperItemEvent&> superShown;
    /// The task in play advanced.
    LevelEvent<const match3::TaskProgress&> progressed;
    /// The task in play is done: its part of the house is due.
    LevelEvent<> taskCompleted;
    /// The waiting part is in its slot, and the next round begins.
    LevelEvent<> partPlaced;
    /// The task's part begins to grow on the board, where it waits to be taken.
    LevelEvent<const HousePart&> partBorn;
    /// A finger took the waiting part.
    LevelEvent<> partTaken;
    /// A dropped part that missed its slot is back on the board, and waits again.
    LevelEvent<> partReturned;

    /// A dragon came with its wave.
    LevelEvent<> dragonCame;
    /// The dragon dies, or the level is decided and it gives up; raised on a decision even when none was there.
    LevelEvent<> dragonGone;
    /// A tap on the dragon opens its panel, which is built after its listeners have run.
    LevelEvent<> hintOpened;

    /// A booster came out of the bar.
    LevelEvent<Booster> boosterUsed;
    /// A booster's lesson is about to point at the bag.
    LevelEvent<> bagTaught;
};

} // namespace level
