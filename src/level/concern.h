/// The base of the classes that `LevelScene` joins: what all of them need at hand.
#pragma once

#include "level/layers.h"
#include "level/state.h"
#include "shell/shell.h"

namespace level {

class LevelScene;

/// A concern lives exactly as long as the scene, so a callback tied to any of the scene's nodes may hold `this`.
class Concern : protected Screen {
public:
    explicit Concern(LevelScene& level);
    Concern(const Concern&) = delete;
    Concern& operator=(const Concern&) = delete;

protected:
    LevelScene& level_;
    Shell& shell_;
    const LevelSetup& setup_;
    LevelState& state_;
    const Layers& layers_;
    Random& random_;
    /// For dragons, and for what they do.
    const double widthScale = lab_scale * (H / W < 1.4 ? 0.8 : 1);
};

} // namespace level
