/// Gives gold: four packs, which cost nothing since the game takes no payments, and a bonus for rating the game.
#pragma once

#include "ui/window.h"

namespace windows {

using namespace ui;

class GoldWindow : public Window {
public:
    explicit GoldWindow(Shell& shell);

private:
    void addPack(const std::string& name, int number, Vec offset);
    void addAmount(const Node& picture, int amount, Vec offset);
    void addRateOffer();
    void rate();
};

} // namespace windows
