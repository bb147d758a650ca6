/// How one attempt at a level stands. Nothing of it is saved.
#pragma once

#include "level/rules.h"

namespace level {

/// The level's own figures, which the HUD only shows.
struct LevelStats {
    double scores = 0;
    /// Those that are left.
    int moves = 0;
    int moves_done = 0;

    /// A chain was taken.
    void spendMove()
    {
        moves = std::max(0, moves - 1);
        ++moves_done;
    }
};

/// Earns one part of the house.
struct Round {
    /// The id of the board's task. A burnt part's task is played again in a new round.
    int task = 0;
    Needs needs{}, progress{};

    int missing(Element element) const { return std::max(0, needs[element] - progress[element]); }
};

/// The course of an attempt: exactly one of these at a time. Each leaves only for those named beside it; any other step
/// is a programming error, which `LevelState::enter` throws.
enum class LevelPhase {
    /// Chains are drawn and parts placed. To `movesOffered`, `won` or `lost`.
    playing,
    /// Out of moves, the no-moves window offers more. Back to `playing` when they are granted, or on to `lost`.
    movesOffered,
    /// From the moment the win begins. It never ends.
    won,
    /// From the moment the defeat window begins to open. It never ends.
    lost,
};

/// Whether the attempt may go from one phase to the other.
bool allowed(LevelPhase from, LevelPhase to);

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

    /// Dragons, waves, effects and burning stand still. It comes and goes in any phase.
    bool _pause = false;

    LevelPhase phase() const { return phase_; }
    /// Throws `std::logic_error` for a step that `allowed` forbids.
    void enter(LevelPhase next);
    bool _win() const { return phase_ == LevelPhase::won; }
    bool _defeat() const { return phase_ == LevelPhase::lost; }
    bool _moves() const { return phase_ == LevelPhase::movesOffered; }
    bool decided() const { return _win() || _defeat(); }

    // What the phase and the flags allow, read here alone. The scene adds what the state cannot know: whether a
    // window is on the screen, and whether the scene is being left.

    /// Whether buttons act that are not marked `god`. The last task can be completed behind the pause window, whose
    /// buttons must go on working.
    bool buttonsEnabled() const { return phase_ == LevelPhase::playing && (!tasksDone || _pause); }
    /// Nothing on the board or the house may be touched.
    bool covered(bool windowOpen, bool leaving) const { return _pause || decided() || windowOpen || leaving; }
    /// A touch on the board reaches its pieces.
    bool boardOpen(bool windowOpen, bool leaving) const { return !covered(windowOpen, leaving) && stats_obj.moves > 0; }
    /// None once the last part is placed.
    Round* round() { return parts_round <= std::ssize(rounds) ? &rounds[parts_round - 1] : nullptr; }
    /// Queues that round once more, and gives its task.
    int repeatRound(int number);

private:
    LevelPhase phase_ = LevelPhase::playing;
};

} // namespace level
