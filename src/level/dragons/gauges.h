/// What floats over a dragon: its health bar, and the lights that fill up as its attack draws near.
#pragma once

#include "level/dragons/dragon_unit.h"

namespace level {

class HealthBar : public Placeable<HealthBar, Group> {
public:
    HealthBar(Stage& stage, double scl);

    /// The green line lies over the red one, and its x scale is the health that shows.
    Line& hpb_over;
    Line& hpb;

private:
    Line& addLine(double scl, Color color);
};

class DragonGauges : public Group {
public:
    DragonGauges(const Shell& shell, DragonUnit& dragon);

    /// Once a frame: moves with the dragon, and shows what the chain being drawn would take.
    void follow();
    void update_reload();
    /// Lets the bar run down to the dragon's health.
    void showHit(Action done);

private:
    void addLights(double scl);
    void showHealth();

    DragonUnit& dragon_;
    HealthBar& hp_grp_;
    Group& lights_;
    std::vector<Image*> fronts_;
    Ref<Text> debugText_;
    /// They stay on the screen and below the banner, however high the dragon flies.
    double highest_;
    int framesAimedAt_ = 0;
};

} // namespace level
