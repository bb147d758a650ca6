/// The shelves of the elves' kit, and the strokes they share.
#pragma once

#include "bake/houses/kit/brushes.h"

namespace bake::houses {

/// A band of changing width along a line. Places on it are given by how far along (0 to 1) and how far across
/// (-1 to 1) they lie, so that grain and veins follow its bends.
class Stem {
public:
    using Profile = std::function<double(double)>;

    Stem(const Outline& line, Profile width);

    Vec at(double along, double across) const;
    Outline lane(double across, double from = 0, double to = 1) const;
    Outline strip(double first, double second) const { return joined(lane(first), reversed(lane(second))); }
    Outline outline() const { return strip(1, -1); }
    /// A streak that is pointed at both ends.
    Outline spindle(double from, double to, double across, double drift, double thickness) const;
    /// The side, -1 or 1, that is turned toward the light.
    double sunnySide(const Canvas& canvas) const;
    double length() const { return step * (points_.size() - 1); }

private:
    static constexpr double step = 5;

    Outline points_, normals_;
    Profile width_;
};

/// A leaf or a petal along a line. It is widest at the fraction `belly` and blushes toward `tip`.
struct Blade {
    double width;
    Color color, tip;
    double belly = 0.42;
    bool veined = true;
};
void blade(Canvas& canvas, const Outline& line, const Blade& look);

/// The line, carried on into a spiral that winds against the clock, or with it if `radius` is negative.
Outline curled(const Outline& line, double radius);

void addTrees(Kit& kit);
void addFlora(Kit& kit);
void addWaters(Kit& kit);
void addJoinery(Kit& kit);
void addTreasures(Kit& kit);
void addCreatures(Kit& kit);

} // namespace bake::houses
