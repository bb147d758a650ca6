/// The booster bar, and the magnet, the staff and the robot that come out of it.
#pragma once

#include "level/boosters/bar.h"
#include "level/boosters/board_boosters.h"
#include "level/boosters/robot.h"

namespace level {

class Boosters : Concern {
public:
    explicit Boosters(LevelScene& level);

    /// The bar's buttons are in the scene's list, each under its booster's name.
    bool barShown() const { return !CBar_.hidden(); }
    void showBar() { CBar_.show(); }
    void hideBar() { CBar_.hide(); }
    /// Where on the screen the booster's button stands while the bar shows.
    Vec placeOf(Booster booster) const { return CBar_.placeOf(booster); }

    /// A magnet or a staff waits for its piece, or a robot wanders.
    bool anyOut() const { return waiting_ || robot_; }
    /// A piece was selected: a waiting magnet or staff takes it, and holds the board meanwhile.
    void onSelected(match3::Item& piece);

    /// The robot that is out, if any. Its position is on the screen.
    Node* robot() const { return robot_.get(); }
    /// A fireball has struck the robot.
    void destroyRobot();

    /// On every unpaused frame.
    void step();

private:
    void onConsumUsed(Booster booster);

    Bar CBar_;
    Ref<M3Consumable> waiting_;
    Ref<Robot> robot_;
};

} // namespace level
