/// What must hold in every frame, whatever the player does.
#pragma once

#include "support/level_play.h"

namespace playtest {

using namespace support;

/// Throws a `std::runtime_error` with that text, unless all is well.
void require(bool allIsWell, std::string_view fault);

class Watchdog {
public:
    /// The game must have been launched.
    explicit Watchdog(LevelRig& game) : game_(game), items_(game.profile().items) {}

    /// Each throws what it finds wrong.
    void checkFrame();
    /// For just after the game has saved.
    void checkSave() const;
    /// For a board that has waited for a chain for a second, with no finger on the screen.
    void checkBoardAtRest() const;

private:
    void checkCounts() const;
    void checkRecords();
    void checkConsole();
    void checkLevel(level::LevelScene& level);
    int recorded(const std::string& key) const { return game_.shell().login_obj_get_item_lvl(key); }

    LevelRig& game_;
    /// As they were a frame ago.
    ItemCounters items_;
    Ref<level::LevelScene> level_;
    int winsAtStart_ = 0;
    /// When the level last had something for the player to do.
    Millis lastAlive_{};
};

} // namespace playtest
