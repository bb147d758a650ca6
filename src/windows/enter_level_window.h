/// The window that a tap on a house opens: it unlocks a star-locked house for gold, or starts a level for elixir.
#pragma once

#include "ui/window.h"

namespace windows {

using namespace ui;

class EnterLevelWindow : public Window {
public:
    /// `unitVec` is the map's unit. With `starsHave`, even 0, the window is the one that unlocks.
    EnterLevelWindow(Shell& shell, Vec unitVec, HouseId house, std::optional<int> starsHave, int starLock);

private:
    void layOutUnlock(int starsHave, int starLock);
    void layOutPlay();
    /// Gives the y of the row's lower edge.
    double addHeading();
    void addPlay(double top);
    void succeed();

    HouseId house_;
    /// The content follows the map's width, unlike every other window.
    double scl_;
};

} // namespace windows
