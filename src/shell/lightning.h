/// A lightning bolt: a jittered chain of white lines that branches at random and flickers as its layer turns.
#pragma once

#include "shell/gfx_group.h"

namespace shell {

struct BoltShape {
    /// How far each point may stray.
    double jitter = 30;
    int segments = 9;
    double width = 1;
    /// How often it may branch, and the frames before it fades.
    int depth = 1;
};

/// Its branches are bolts of their own, in the same layer and below it.
stage::Group& addBolt(GfxGroup& layer, stage::Vec from, stage::Vec to, const BoltShape& shape);

} // namespace shell
