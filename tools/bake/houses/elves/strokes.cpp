/*
 * Turns a line into a band of changing width and draws along it. The Stem constructor samples the
 * line into points and normals, and at() maps a position along and across the band to the canvas;
 * lanes and spindles are traced through at(), so they follow the bends and the width. blade paints
 * a whole leaf from such pieces, while curled only lengthens a line into a spiral before a stem is
 * made of it.
 */
#include "bake/houses/elves/elves.h"

#include <algorithm>

namespace bake::houses {

// The profile is kept and called again for each point asked for, so whatever it captures by
// reference must outlive the stem.
Stem::Stem(const Outline& line, Profile width) : points_(spaced(line, step)), width_(std::move(width))
{
    // Directions are taken over several points, or the corners of the line would show on a wide band.
    constexpr int reach = 5;
    const int last = points_.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec way = points_[std::min(last, i + reach)] - points_[std::max(0, i - reach)];
        // The direction turned clockwise: a line going straight up, (0, 1), gets the normal (1,
        // 0), so positive across is to the right of travel.
        normals_.push_back(unit({way.y, -way.x}));
    }
}

Vec Stem::at(double along, double across) const
{
    along = std::clamp(along, 0.0, 1.0);
    // The odd 1.0001 keeps i + 1 inside the list: with 11 points, along = 1 gives 9.9999, so i is
    // 9 and i + 1 the last point.
    const double place = along * (points_.size() - 1.0001);
    const int i = int(place);
    return mix(points_[i], points_[i + 1], place - i) +
           mix(normals_[i], normals_[i + 1], place - i) * (across * width_(along) / 2);
}

Outline Stem::lane(double across, double from, double to) const
{
    const int steps = 6 + int((to - from) * length() / 7);
    Outline line;
    for (int i = 0; i <= steps; ++i)
        line.push_back(at(std::lerp(from, to, double(i) / steps), across));
    return line;
}

Outline Stem::spindle(double from, double to, double across, double drift, double thickness) const
{
    Outline right, left;
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0, along = std::lerp(from, to, t), middle = across + drift * std::sin(t * 5);
        // Thickness is in canvas units but at() wants a share of the half width, hence the
        // division: 6 on a band 60 wide gives 0.1, or 3 to either side. Where the band is thinner
        // than the spindle, the spindle narrows with it.
        const double half = thickness * std::sin(t * pi) / std::max(thickness, width_(std::clamp(along, 0.0, 1.0)));
        right.push_back(at(along, middle + half));
        left.push_back(at(along, middle - half));
    }
    return joined(right, reversed(left));
}

double Stem::sunnySide(const Canvas& canvas) const
{
    const Vec normal = normals_[normals_.size() / 2];
    // Light comes from above and from the side that facing names. With facing 1, a stem going
    // straight up yields -1, its left side.
    return normal.y * 0.7 - normal.x * canvas.facing() > 0 ? 1 : -1;
}

void blade(Canvas& canvas, const Outline& line, const Blade& look)
{
    // Bends t so that the sine peaks at the belly: for 0.6 the skew is about 1.36, and 0.6 to that
    // power is 0.5. The belly must lie strictly between 0 and 1.
    const double skew = std::log(0.5) / std::log(look.belly);
    const Stem stem(line, [&](double t) { return look.width * std::abs(std::sin(pi * std::pow(t, skew))); });
    const double sunny = stem.sunnySide(canvas);
    canvas.shadow(stem.outline(), std::min(12.0, look.width / 8));
    canvas.fill(stem.outline(),
                {line.front(), line.back(), {{0, look.color.shaded(0.14)}, {0.4, look.color}, {0.95, look.tip}}});
    canvas.fill(stem.strip(0, -sunny), shade.faded(look.veined ? 0.15 : 0.06));
    canvas.fill(stem.strip(-sunny * 0.72, -sunny), shade.faded(0.12));
    canvas.fill(stem.spindle(0.15, 0.85, sunny * 0.66, 0, look.width * 0.09), sunlight.faded(0.45));
    if (look.veined) {
        const Color vein = look.tip.lit(0.5).faded(0.8);
        // Veins are 30 units apart but never closer than a tenth of the blade: a length of 150
        // gives steps of 0.2 and four pairs.
        for (double t = 0.08; t < 0.82; t += std::max(0.1, 30 / stem.length()))
            for (const double side : {-1, 1})
                canvas.line({stem.at(t, 0), stem.at(t + 0.05, side * 0.45), stem.at(t + 0.12, side * 0.82)}, vein, 2.6);
        canvas.fill(ribbon(stem.lane(0, 0, 0.95), 3 + look.width / 18, 1), vein);
    } else {
        for (const double across : {-0.4, 0.0, 0.4})
            canvas.fill(stem.spindle(0.05, 0.8 - std::abs(across) * 0.3, across, 0, 3.5), shade.faded(0.17));
    }
    canvas.edge(stem.outline(), std::clamp(look.width / 12, 3.0, 5.5));
}

Outline curled(const Outline& line, double radius)
{
    const Vec way = line.back() - line[line.size() - 2];
    const double heading = way.degrees(), turn = radius > 0 ? 1 : -1;
    const Vec centre = line.back() + polar(radius, heading + 90);
    Outline result = line;
    // Starts at 15 because angle 0 is the end of the line itself. The radius shrinks to a fifth by
    // 480 degrees; a negative radius puts the centre on the other side and curls clockwise.
    for (double angle = 15; angle <= 480; angle += 15)
        result.push_back(centre + polar(radius * (1 - angle / 600), heading - 90 + turn * angle));
    return result;
}

} // namespace bake::houses
