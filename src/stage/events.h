/// What the player and the system tell the stage.
#pragma once

#include "stage/geometry.h"

namespace stage {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    /// In content units.
    Vec position;
    /// Tells fingers apart.
    int id = 0;

    /// The finger is gone, one way or the other.
    bool lifted() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

enum class Key { back, deleteBack, other };

struct KeyEvent {
    Key key = Key::other;
    bool down = false;
};

enum class Lifecycle { start, exit, suspend, resume };

} // namespace stage
