/// Which houses can be played: the chain of wins, and the star locks.
#pragma once

#include "shell/shell.h"

namespace map {

using namespace shell;

enum LevelState { CONST_LEVEL_WON = 1, CONST_LEVEL_OPEN, CONST_LEVEL_LOCKED };

/// A house whose miniature has not arrived is locked, whatever its records say.
LevelState levelState(const PlayerProfile& profile, HouseId house, bool hasMiniature);

/// Copies each house's "stars_to_play" into the profile, except where the lock was opened for gold.
void loadStarLocks(Shell& shell);
/// The stars that the house needs; none, or `openedForGold`, when it is not above 0.
int starLock(const Shell& shell, HouseId house);
bool isStarLocked(const Shell& shell, HouseId house);

} // namespace map
