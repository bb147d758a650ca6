/// The two shades over the board: the fade while a chain flies to the dragon, and the freeze while a part of the house
/// waits to be placed. They only show; whoever holds the board darkens it.
#pragma once

#include "level/concern.h"

namespace level {

class Overlays : Concern {
public:
    explicit Overlays(LevelScene& level);

    /// The fading out ends with the returned tween, unless the shade darkens again first.
    Tween& Fade_m3(bool on);
    /// `Freeze_m3` and `anti_Freeze` keep their spelling.
    void Freeze_m3();
    void anti_Freeze();

private:
    Rect& addShade();

    Rect& fade_;
    Rect& freeze_;
};

} // namespace level
