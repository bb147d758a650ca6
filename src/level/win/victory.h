/// The course of a win: the records, the finale, the leftover moves turned into points, and at last the window.
#pragma once

#include "level/win/finales.h"
#include "level/win/win_window.h"

namespace level {

class Victory : Concern {
public:
    explicit Victory(LevelScene& level) : Concern(level), finale_(level), window_(level) {}

    void show_win();

private:
    void record();
    void convertLeftoverMoves();
    void convertMove(int number);
    void openWindow();

    Finale finale_;
    WinWindow window_;
    Ref<Node> fireworks_;
};

} // namespace level
