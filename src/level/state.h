/// How one attempt at a level stands. Nothing of it is saved.
#pragma once

#include "level/rules.h"

namespace level {

struct LevelStats {
    double scores = 0;
    /// Those that are left.
    int moves = 0;
    int moves_done = 0;
};

/// Earns one part of the house.
struct Round {
    /// The id of the board's task. A burnt part's task is played again in a new round.
    int task = 0;
    Needs needs{}, progress{};

    int missing(Element element) const { return std::max(0, needs[element] - progress[element]); }
};

struct LevelState {
    explicit LevelState(const LevelSetup& setup);

    LevelStats stats_obj;
    std::vector<Round> rounds;
    /// The round in play, from 1. It rises when a part is placed.
    int parts_round = 1;
    LastStep lastStep = LastStep::chain;
    /// The last task is done: the board has stopped, and nothing burns any more.
    bool tasksDone = false;
    bool part_burnt = false;
    int movesBought = 0, videoMovesTaken = 0;

    /// Dragons, waves, effects and burning stand still.
    bool _pause = false;
    /// Each is set from the moment its window begins to open. `_moves` is cleared when moves are granted.
    bool _win = false, _defeat = false, _moves = false;

    bool decided() const { return _win || _defeat; }
    /// None once the last part is placed.
    Round* round() { return parts_round <= std::ssize(rounds) ? &rounds[parts_round - 1] : nullptr; }
    /// Queues that round once more, and gives its task.
    int repeatRound(int number);
};

} // namespace level
