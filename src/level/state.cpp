#include "level/state.h"

namespace level {

LevelState::LevelState(const LevelSetup& setup) : stats_obj{.moves = setup.max_moves}
{
    int task = 0;
    for (const Needs& needs : setup.Balance_arr)
        rounds.push_back({++task, needs});
}

int LevelState::repeatRound(int number)
{
    const Round& played = rounds.at(number - 1);
    return rounds.emplace_back(Round{played.task, played.needs}).task;
}

} // namespace level
