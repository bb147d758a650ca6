/// What the player and the system tell the stage.
#pragma once

#include "stage/geometry.h"

namespace stage {

/// A touch whose end was never seen, as when the window was hidden or lost the focus meanwhile, is cancelled where it
/// was last seen.
enum class Phase { began, moved, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    /// In content units.
    Vec position;
    /// Tells fingers apart.
    int id = 0;

    /// The finger is gone, one way or the other. What it drew or dragged ends here.
    bool lifted() const { return phase == Phase::ended || phase == Phase::cancelled; }
    /// The finger was seen to leave here, which presses what lies under it. A cancelled touch presses nothing.
    bool released() const { return phase == Phase::ended; }
};

enum class Key { back, deleteBack, other };

struct KeyEvent {
    Key key = Key::other;
    bool down = false;
};

enum class Lifecycle { start, exit, suspend, resume };

} // namespace stage
