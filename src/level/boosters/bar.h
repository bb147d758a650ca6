/// The bar that slides out of the bag, with a button and a count for each booster.
#pragma once

#include "level/concern.h"
#include "ui/buttons.h"

namespace level {

/// A whole number in digit pictures.
class DigitCounter : public Placeable<DigitCounter, Group> {
public:
    using Placeable::Placeable;

    void setValue(int value);
};

class Bar : Concern {
public:
    /// `onConsumUsed` runs when a booster has been taken from the player's stock.
    Bar(LevelScene& level, std::function<void(Booster)> onConsumUsed);

    bool hidden() const { return hidden_; }
    void show();
    void hide();
    /// Where on the screen the booster's button stands while the bar shows.
    Vec placeOf(Booster booster) const { return {W / 2 + slots_[booster].button->node->x * group_.xScale, group_.y}; }

private:
    struct Slot {
        ui::ScreenButton* button;
        DigitCounter* counter;
        /// The number of moves made when it was last used.
        std::optional<int> last_move;
    };

    void addSlot(Booster booster);
    bool isactive(Booster booster) const;
    void use(Booster booster);
    void slideTo(double x);
    double outOfView() const { return W + group_.drawnWidth(); }

    Group& group_;
    std::function<void(Booster)> onConsumUsed_;
    PerBooster<Slot> slots_{};
    bool hidden_ = true;
};

} // namespace level
