/// What effects are made of: glows, rings, sparkles, puffs and things thrown about.
///
/// Effects are drawn around the origin at a time `t` that runs from 0 to 1.
#pragma once

#include "bake/core/svg.h"

namespace bake::effects {

inline constexpr Color white{0xffffff};

/// 0 until `from`, 1 after `to`.
double phase(double t, double from, double to);
double easeOut(double t);
/// Swings between -1 and 1, once for each unit of `t`.
double wave(double t);

Shape star(int points, double outer, double inner, double degrees = -90);
/// A drop or a flame: round about the origin, with its tip `length` above it and `lean` to the side.
Shape teardrop(double radius, double length, double lean = 0);

void glow(Svg& svg, Vec at, double radius, Color color);
void sparkle(Svg& svg, Vec at, double radius, Color color = white);
/// A ring that widens to `radius` and thins away.
void shockwave(Svg& svg, double t, double radius, Color color);
/// A spiked flash that swells to `radius` and fades.
void flash(Svg& svg, double t, double radius, Color color);

/// A cloud that swells to `reach`, breaks up and is gone.
void billow(Svg& svg, double t, Vec reach, Color light, Color dark);

/// Things thrown out from the origin, which shrink away at the end of their flight.
struct Spray {
    int count = 8;
    Vec reach;
    /// How far they sink by the end; negative for what rises.
    double fall = 0;
    /// In degrees. What does not tumble points its top along its flight.
    double tumble = 0;
    std::uint64_t seed = 1;

    /// `piece` draws the i-th thing about the origin.
    void draw(Svg& svg, double t, const std::function<void(int)>& piece) const;
};

void sparkles(Svg& svg, double t, const Spray& spray, double radius, Color color);

} // namespace bake::effects
