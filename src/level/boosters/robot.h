/// The robot wanders over the house, and draws the dragon's next blast.
#pragma once

#include "level/concern.h"

namespace level {

class Robot : public Group, Concern {
public:
    explicit Robot(LevelScene& level);

    /// It drifts for that long, and is gone.
    void destroy(Millis drift);
    /// Its work is done: it flies off the top of the screen, and is gone.
    void leave();

private:
    void wander();
};

} // namespace level
