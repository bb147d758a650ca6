/// The window of a won level. It drops in, counts the score up, lights the stars and leads back to the map.
#pragma once

#include "level/concern.h"

namespace level {

class WinWindow : Concern {
public:
    using Concern::Concern;

    void showWinWindow(Action landed);

private:
    struct Star {
        Image *off, *on;
    };

    void buildFrame();
    void buildScore();
    void buildButtons();
    void land();
    void lightStar(Medal medal);

    Group* win_mc_ = nullptr;
    Image* ribbon_ = nullptr;
    Image* progress_ = nullptr;
    Mask* mask_ = nullptr;
    Text* score_ = nullptr;
    Group* nextRow_ = nullptr;
    PerNoun<Medal, Star, allMedals.size()> stars_{};
};

} // namespace level
