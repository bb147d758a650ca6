/// Along the top of the map: elixir with its refill timer, the star total, and gold.
#pragma once

#include "ui/buttons.h"

namespace map {

class MapHud : public stage::Group {
public:
    MapHud(shell::Shell& shell, stage::Action onGold, stage::Action onElixir);

    /// The two plates, which come before any house under them.
    ui::ButtonList buttons;
    /// Hidden while a window is open.
    stage::Group* stars;

    /// Runs the elixir timer and shows it.
    void turnElixir();

private:
    shell::Shell& shell_;
    stage::Text* elix_timer;
    stage::Rect* elix_back;
};

} // namespace map
