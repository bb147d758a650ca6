/*
 * Guards the steps between phases and numbers the rounds: tasks count from 1 in the order of the
 * setup's needs, and a repeated round joins the end of the list.
 */
#include "level/state.h"

#include <fmt/core.h>

#include <stdexcept>

namespace level {

bool allowed(LevelPhase from, LevelPhase to)
{
    switch (from) {
    case LevelPhase::playing: return to == LevelPhase::movesOffered || to == LevelPhase::won || to == LevelPhase::lost;
    case LevelPhase::movesOffered: return to == LevelPhase::playing || to == LevelPhase::lost;
    case LevelPhase::won:
    case LevelPhase::lost: return false;
    }
    return false;
}

void LevelState::enter(LevelPhase next)
{
    if (!allowed(phase_, next))
        throw std::logic_error(
            fmt::format("a level cannot go from phase {} to {}", static_cast<int>(phase_), static_cast<int>(next)));
    phase_ = next;
}

LevelState::LevelState(const LevelSetup& setup) : stats_obj{.moves = setup.max_moves}
{
    int task = 0;
    for (const Needs& needs : setup.Balance_arr)
        rounds.push_back({++task, needs});
}

int LevelState::repeatRound(int number)
{
    const Round& played = rounds.at(number - 1);
    // The new `Round` is complete before the vector grows, which may invalidate `played`. Its
    // progress starts at zero.
    return rounds.emplace_back(Round{played.task, played.needs}).task;
}

} // namespace level
