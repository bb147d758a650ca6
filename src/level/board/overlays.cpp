/*
 * Builds both shades alike, invisible at first, and darkens or clears each with a tween that
 * replaces the one before.
 */
#include "level/board/overlays.h"

#include "level/level_scene.h"

namespace level {
namespace {

Tween& shadeTo(Rect& shade, double alpha, Millis time)
{
    // An older fade left running would pull the alpha against the new one.
    shade.cancelTweens();
    return shade.tween(time, Ease::inQuad).fadeTo(alpha);
}

} // namespace

Overlays::Overlays(LevelScene& level) : Concern(level), fade_(addShade()), freeze_(addShade()) {}

Rect& Overlays::addShade()
{
    // Height H - top around the middle (top + H) / 2 spans from the tube to the bottom edge.
    const double top = level_.hud.center_tube.y;
    Rect& shade = layers_.unitLayer.add<Rect>(W, H - top, black(0.6)).at(W / 2, (top + H) / 2).faded(0);
    shade.toBack();
    return shade;
}

Tween& Overlays::Fade_m3(bool on)
{
    return on ? shadeTo(fade_, 1, 550ms) : shadeTo(fade_, 0, 350ms);
}

void Overlays::Freeze_m3()
{
    shadeTo(freeze_, 1, 350ms);
}

void Overlays::anti_Freeze()
{
    shadeTo(freeze_, 0, 350ms);
}

} // namespace level
