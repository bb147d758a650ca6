/// A fair player. It reads what a human would see, acts through touches alone, never spends gold or boosters, and
/// can take over wherever the game stands.
#pragma once

#include "map/map_scene.h"
#include "support/level_play.h"

namespace playtest {

using namespace support;

class Bot {
public:
    /// The game must have been launched. The bot has dice of its own, so its thinking never changes the game's.
    Bot(LevelRig& game, std::uint64_t seed) : game_(game), random_(~seed) {}

    /// Does the one thing that leads on to the next house, if there is one to do, and lets a moment pass.
    void step();
    /// False when that much game time passes first.
    bool playUntil(const std::function<bool()>& done, Millis limit);
    /// Until the place is near the middle of the screen, or the map is at its end.
    void scrollTo(const map::World& world, Vec place);

    /// The first that has not been won; none once all are.
    std::optional<HouseId> nextHouse() const;

private:
    void stepOnMap(map::MapScene& map);
    HouseId chooseHouse();
    void stepInLevel(level::LevelScene& level);
    void makeMove(level::LevelScene& level);
    Chain chooseChain();
    double worthOf(const Chain& chain, Element element) const;
    int obstaclesBeside(const Chain& chain) const;
    /// False unless the button is on the screen.
    bool tap(ui::ButtonList& buttons, std::string_view name);

    LevelRig& game_;
    Random random_;
    /// The window on the map is the one that the bot asked for.
    bool houseTapped_ = false;
};

} // namespace playtest
