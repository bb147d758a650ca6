/// The moves have run out: the player buys more, watches a video for more, or gives up.
#pragma once

#include "level/windows/drop_window.h"

namespace level {

/// Gold for the next pack of extra moves. Packs get dearer within one attempt.
int movesPrice(int packsBought, double baseCost, double growth);

class NoMovesWindow : public DropWindow {
public:
    explicit NoMovesWindow(LevelScene& level);

private:
    void addChoices();
    void fadeInOnLanding(Node& node, Millis delay, Millis time);
    void buyMoves();
    void watchVideo();
    void giveUp();
    bool videosLeft() const { return state_.videoMovesTaken < setup_.videoMovesLimit; }

    const int moves_price_;
    Text* title_;
    /// A pack or a video was taken: one for each opening.
    bool bought_ = false;
};

} // namespace level
