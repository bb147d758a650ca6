/*
 * Flies the robot from one random point of the sky to the next, each leg starting the next when it
 * ends, until destroy() or leave() cancels the flight and takes it off the screen.
 */
#include "level/boosters/robot.h"

#include "level/level_scene.h"

namespace level {

Robot::Robot(LevelScene& level) : Group(level.stage()), Concern(level)
{
    at(W / 2, H / 2 - 100 * scl).scaled(0.2 * scl);
    level.game_art.addGfx(*this, {}, "robot").setTimeScale(0.8);
    shell_.sound_play("robot_start");
    wander();
}

void Robot::wander()
{
    constexpr double shortestLeg = 15;
    const double unitsPerMilli = 0.1 * scl;
    const Box sky{20 * scl, 32 * scl, W - 20 * scl, H / 2 - 20 * scl};
    const Vec target{sky.left + random_.unit() * sky.width(), sky.top + random_.unit() * sky.height()};
    if (const double distance = (target - position()).length(); distance >= shortestLeg)
        tween(Millis(distance / unitsPerMilli), Ease::outInQuad).moveTo(target).onDone([this] { wander(); });
}

void Robot::destroy(Millis drift)
{
    cancelTweens();
    tween(drift).moveBy({20, 20}).thenRemove();
}

void Robot::leave()
{
    cancelTweens();
    tween(800ms, Ease::inQuad).moveTo({x, -60 * scl}).thenRemove();
}

} // namespace level
