/// The score with its three medals: a tube across the board on phones, a flask beside it on tablets.
#pragma once

#include "level/concern.h"

namespace level {

class ScoreBar : Concern {
public:
    ScoreBar(LevelScene& level, double tubeY);

    Group& score_grp;

    /// Where the score is written.
    Vec tabloPosition() const { return score_tablo_->position(); }
    /// The score has risen by so many points, which float up from it for so many frames.
    void showPoints(double points, int ttl);

private:
    struct MedalPointer {
        /// The fraction of the bar at which it lights up.
        double cof;
        Image* img;
        bool bright = false;
    };

    void buildTube(double y);
    void buildFlask();
    void refresh_score_bar();
    void lightMedals();
    /// The mask's offset that shows this much of the bar.
    Vec maskOffset(double fraction) const;

    Image* score_bar_ = nullptr;
    Mask* mask_ = nullptr;
    Text* score_tablo_ = nullptr;
    std::vector<MedalPointer> medal_pointers_;
};

} // namespace level
