/// One game in front of a camera. A story plays it, and takes a picture wherever there is something to see.
#pragma once

#include "host/camera.h"
#include "host/house_adverts.h"
#include "support/level_play.h"

namespace playtest {

using namespace support;

class Shoot : public LevelRig {
public:
    Shoot(Vec size, std::filesystem::path folder) : LevelRig(size), folder_(std::move(folder)) {}

    /// Saves the screen as it is, with the banner if one shows.
    void snap(const std::string& name);
    /// Lets the time pass as if it were watched, since particles move only while they are drawn.
    void snapAfter(Millis time, const std::string& name);

    /// These throw when the game does not get there, so that no picture shows something else than its name says.
    void await(std::string_view what, const std::function<bool()>& condition);
    void push(ui::ButtonList& buttons, std::string_view name);
    void playUntilWon();

private:
    std::filesystem::path folder_;
    host::Camera camera_;
    host::HouseBanners banner_{stage};
};

struct Story {
    std::string name;
    std::function<void(Shoot&)> play;
};

/// The splash, the title, the map and its windows.
std::vector<Story> menuStories();
/// All that happens in a level.
std::vector<Story> levelStories();

} // namespace playtest
