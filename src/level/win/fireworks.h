/// Rockets that rise from the bottom of the screen, trailing stars, for as long as the node lives.
#pragma once

#include "shell/gfx_group.h"
#include "shell/screen.h"

namespace level {

class Fireworks : public shell::GfxGroup {
public:
    Fireworks(stage::Stage& stage, const shell::Screen& screen);

private:
    struct Rocket {
        stage::Vec position, velocity;
        /// In frames.
        double life;
    };

    void fireworksStep();
    void launch();

    const shell::Screen& screen_;
    std::vector<Rocket> rockets_;
};

} // namespace level
