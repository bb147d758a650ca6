/*
 * Tells which levels can be played, from the wins in the profile, and which houses still wait for
 * stars.
 */
#include "map/level_states.h"

namespace map {

LevelState levelState(const PlayerProfile& profile, HouseId house, bool hasMiniature)
{
    const auto won = [&](int level) { return profile.items.contains(HouseId::ofLevel(level).winKey()); };
    const int level = house.levelNumber();
    if (!hasMiniature)
        return CONST_LEVEL_LOCKED;
    if (won(level))
        return CONST_LEVEL_WON;
    // The first level has none before it, so `won(0)` is never asked.
    return level == 1 || won(level - 1) ? CONST_LEVEL_OPEN : CONST_LEVEL_LOCKED;
}

void loadStarLocks(Shell& shell)
{
    for (const HouseId house : allHouses()) {
        // Otherwise a house without this value would take over the one loaded before it.
        shell.data_obj.clear("stars_to_play");
        shell.load_house_stats(house);
        int& lock = shell.login_obj.items[house.starLockKey()];
        // A lock opened for gold is kept, whatever the house's data says.
        if (lock != openedForGold && shell.data_obj.text("stars_to_play"))
            lock = shell.getCount("stars_to_play");
    }
}

int starLock(const Shell& shell, HouseId house)
{
    return shell.login_obj_get_item_lvl(house.starLockKey());
}

bool isStarLocked(const Shell& shell, HouseId house)
{
    // Having exactly the number asked for is enough: 10 stars open a lock of 10.
    return shell.login_obj_get_stars_summery() < starLock(shell, house);
}

} // namespace map
