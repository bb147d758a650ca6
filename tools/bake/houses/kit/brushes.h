/// The strokes that elements are made of. All are lit from the upper left, also when flipped.
#pragma once

#include "bake/houses/workshop/kit.h"

namespace bake::houses {

inline constexpr Color oak{0xa5683a}, iron{0x575170}, gold{0xffc53d}, lamplight{0xffd45e}, leafGreen{0x58b240};
inline constexpr Color sunlight{0xfff6d0}, shade{0x55104f}, ivory{0xfffaf0};

/// How a surface lies: facing the viewer, sloping away as a roof does, or curving as a tower does.
enum class Form { flat, sloping, round };

/// How far the sides of a round thing rise above its middle, for each unit of its radius.
inline constexpr double bow = 0.15;

inline constexpr double logHeight = 44;

/// The colour, a little lighter, darker, warmer or cooler by chance.
Color varied(Canvas& canvas, Color color, double amount = 0.12);

/// An outline filled with a material, lit and edged. `detail` draws on it before the light does.
void surface(Canvas& canvas, const Outline& outline, const Finish& finish, Form form = Form::flat,
             const Canvas::Drawing& detail = {});
/// A smooth thing with a gradient, a bright rim and an edge.
void solid(Canvas& canvas, const Outline& outline, Color color, double edge = 5);
/// One stone or tile among many: bevelled, without an edge.
void block(Canvas& canvas, const Outline& outline, Color color);
void ball(Canvas& canvas, Vec centre, double radius, Color color);
/// A pole, a rope or a scroll of iron.
void rod(Canvas& canvas, const Outline& line, double thickness, Color color);
/// A squared beam with grain.
void timber(Canvas& canvas, const Outline& line, double thickness, Color color);
void glow(Canvas& canvas, Vec centre, double radius, Color color);
void sparkle(Canvas& canvas, Vec centre, double radius, Color color = 0xffffff);
void eye(Canvas& canvas, Vec centre, double radius = 3.3);
void eyes(Canvas& canvas, Vec between, double apart, double radius);

void leaf(Canvas& canvas, Vec stalk, double degrees, double length, Color color);
void blossom(Canvas& canvas, Vec centre, double radius, Color color);
/// A cloud of leaves.
void foliage(Canvas& canvas, Vec centre, double rx, double ry, Color color);

/// The outline of a door or a window that stands on the origin: square, arch, pointed, round, angular or leaf.
Outline opening(std::string_view shape, double width, double height);
/// The outline of a round body, from its right side listed upward; its top and bottom are bowed.
Outline lathed(const Outline& side);

} // namespace bake::houses
