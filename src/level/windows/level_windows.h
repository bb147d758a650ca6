/// The windows that interrupt a level: pause, no moves and defeat, and the gold window that they can open.
///
/// They stand in `layers.windows`, keep their buttons in the scene's list, and set the state's flags, from which the
/// scene tells which buttons act and whether the board takes touches.
#pragma once

#include "level/concern.h"

namespace level {

class LevelWindows : Concern {
public:
    using Concern::Concern;

    /// The scene calls these two only while no window is open and the board is at rest.
    void show_no_moves();
    void show_defeat();
    void pauseSwitch();
    /// A video for moves has paid.
    void grantVideoMoves();

    /// One of them is on the screen, even if only sliding in or away.
    bool open() const;
    /// The gold window, from its opening until it is removed. It holds the stage's focus, and no button acts.
    Node* shop() const;
    /// Hears each touch before the scene's buttons do; true keeps it from them.
    bool takeTouch(const Touch& touch);
    /// On every frame, paused or not.
    void step();
};

} // namespace level
