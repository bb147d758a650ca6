/*
 * Each frame moves the rockets, drops stars behind them, removes the spent ones and, with fewer
 * than two left, may launch another.
 */
#include "level/win/fireworks.h"

namespace level {

Fireworks::Fireworks(stage::Stage& stage, const shell::Screen& screen)
    : GfxGroup(stage, screen.scaleGraphics / 3), screen_(screen)
{
    onFrame([this] { fireworksStep(); });
}

void Fireworks::fireworksStep()
{
    const double unit = screen_.scaleGraphics;
    for (auto& [position, velocity, life] : rockets_) {
        position = position + velocity;
        velocity.y *= 0.99;
        addStar(position, {.ttl = 10, .tty = 2 * unit, .ttr = 4, .ttscale = 0.01});
        if (--life < 0)
            addStar(position, {.ttl = 10, .tty = unit, .ttr = 4, .ttscale = -0.015});
    }
    std::erase_if(rockets_, [](const Rocket& rocket) { return rocket.life < 0; });
    if (rockets_.size() < 2 && stage().random().chance(0.05))
        launch();
    turn();
}

void Fireworks::launch()
{
    const stage::Vec velocity = stage::Vec{stage().random().spread(5), -20} * screen_.scaleGraphics;
    // Life is the time to cross the screen at launch speed: height 1000 at speed 20 gives 50
    // frames. The drag makes the rocket end lower, after about 800.
    rockets_.push_back({{screen_.W / 2, screen_.H}, velocity, screen_.H / -velocity.y});
}

} // namespace level
