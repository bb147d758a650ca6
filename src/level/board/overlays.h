/// The two shades over the board: the fade while a chain flies to the dragon, and the freeze while a part of the house
/// waits to be placed. They only show; whoever holds the board darkens it. A service: the dragons and the house call
/// it, and it hears only that a part was placed.
#pragma once

#include "level/concern.h"

namespace level {

class Overlays : Concern {
public:
    explicit Overlays(LevelScene& level);

    /// The fading out ends with the returned tween, unless the shade darkens again first.
    Tween& Fade_m3(bool on);
    void Freeze_m3();
    void anti_Freeze();

private:
    Rect& addShade();

    Rect& fade_;
    Rect& freeze_;
};

} // namespace level
