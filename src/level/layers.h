/// The level screen's display groups, from the bottom to the top. All stand at the screen's origin.
#pragma once

#include "shell/gfx_group.h"

namespace level {

struct Layers {
    Layers(stage::Group& scene, double imageScale);

    /// The location's picture, and what a finale puts behind the house.
    stage::Group& backdrop;
    stage::Group& house;
    /// Over the house and under the board: the moves display, the booster bar and the boosters' cover.
    stage::Group& panels;
    stage::Group& board;
    /// The board's overlays, the HUD and the dragons.
    stage::Group& unitLayer;
    shell::GfxGroup& sparkLayer;
    stage::Group& looseParts;
    /// Floating texts, sparks, emitters, the dragons' gauges and the tutorials.
    shell::GfxGroup& fxLayer;
    /// The boosters in use and the dragons' hint panel.
    stage::Group& front;
    stage::Group& windows;
};

} // namespace level
