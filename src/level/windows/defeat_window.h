/// The level is lost: the player may collect boosters for the next attempt, and replays or goes back to the map.
#pragma once

#include "level/windows/drop_window.h"
#include "level/windows/offer_panel.h"

namespace level {

class DefeatWindow : public DropWindow {
public:
    explicit DefeatWindow(LevelScene& level);

    bool takeTouch(const Touch& touch) override { return consum_mc_ && consum_mc_->touch(touch); }

private:
    void addVideoOffer(double u);
    void land();

    /// Only without `options_alternative`.
    OfferPanel* consum_mc_ = nullptr;
};

} // namespace level
