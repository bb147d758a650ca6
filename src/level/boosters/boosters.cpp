#include "level/boosters/boosters.h"

#include "level/level_scene.h"

#include <utility>

namespace level {

Boosters::Boosters(LevelScene& level) : Concern(level), CBar_(level, [this](Booster booster) { onConsumUsed(booster); })
{
}

void Boosters::onConsumUsed(Booster booster)
{
    switch (booster) {
    case Booster::magnet: waiting_ = layers_.front.add<Magnet>(level_); break;
    case Booster::mstick: waiting_ = layers_.front.add<MagicStick>(level_); break;
    case Booster::robot: robot_ = layers_.front.add<Robot>(level_); break;
    }
    level_.events.boosterUsed(booster);
}

void Boosters::onSelected(match3::Item& piece)
{
    if (const auto booster = std::exchange(waiting_, nullptr))
        booster->actOn(piece);
}

void Boosters::destroyRobot()
{
    if (const auto struck = std::exchange(robot_, nullptr))
        struck->destroy(200ms);
}

void Boosters::step()
{
    // The bar would lie across the foot of the house, where a part may belong.
    if (state_.decided() || level_.house.part())
        hideBar();
    if (waiting_ && (state_.decided() || state_.tasksDone))
        std::exchange(waiting_, nullptr)->withdraw();
    // No dragon attacks once the last task is done.
    if (robot_ && state_.tasksDone)
        std::exchange(robot_, nullptr)->leave();
}

} // namespace level
