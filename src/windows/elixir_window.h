/// Refills the tank: whole or by half for gold, or a little for a video.
#pragma once

#include "ui/window.h"

namespace windows {

using namespace ui;

class ElixirWindow : public Window {
public:
    explicit ElixirWindow(Shell& shell);

private:
    /// Without a price, it is given for a video.
    struct Refill {
        std::string picture;
        int amount, price;
    };

    void addRow(const Refill& refill, double atY);
    void addPrice(Group& row, const Refill& refill);
    void addVideoButton(Group& row, int amount);
};

} // namespace windows
