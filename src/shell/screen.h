/// The factors by which the screens are laid out, all following from the content size.
#pragma once

#include "stage/geometry.h"

namespace shell {

struct Screen {
    explicit Screen(stage::Vec size) : W(size.x), H(size.y) {}

    const double W, H;
    /// For overlays, the splash and effects.
    const double scaleGraphics = H / 650;
    /// For the HUD, windows and sprites.
    const double scl = H / 199 * 0.4795;
    const double sclx = W / 1000;
    const double lab_scale = W / 768;
    const bool isTablet = W / H > 0.7;
    const bool small_phone = W / H == 2.0 / 3;
    const bool qphone = W / H == 0.5625;
};

} // namespace shell
