/// The booster bar, and the magnet, the staff and the robot that come out of it.
#pragma once

#include "level/concern.h"
#include "match3/item.h"

namespace level {

class Boosters : Concern {
public:
    using Concern::Concern;

    /// The bar's buttons are in the scene's list, each under its booster's name.
    bool barShown() const;
    void showBar();
    void hideBar();
    /// Where on the screen the booster's button stands while the bar shows.
    Vec placeOf(Booster booster) const;

    /// A magnet or a staff waits for its piece, or a robot wanders.
    bool anyOut() const;
    /// A piece was selected: a waiting magnet or staff takes it, and keeps `Hold::booster` on the board meanwhile.
    void onSelected(match3::Item& piece);

    /// The robot that is out, if any. Its position is on the screen.
    Node* robot() const;
    /// A fireball has struck the robot.
    void destroyRobot();

    /// On every unpaused frame.
    void step();
};

} // namespace level
