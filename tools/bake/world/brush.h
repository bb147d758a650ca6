/// The strokes that all scenery is made of: leaves, stone, tiles, timber, light and shade. Light is from the upper
/// left.
#pragma once

#include "bake/core/svg.h"

namespace bake::world {

struct Leaves {
    Color dark, mid, light;
};

inline constexpr Color timber{0x96603a}, lamplight{0xffd873}, snow{0xf6f9ff}, snowShade{0xb4bfe8}, ember{0xff7a26},
    runeLight{0x7df0ff};

class Brush {
public:
    /// What is drawn enlarged by `zoom` gets finer leaves, not larger ones.
    Brush(Svg& drawing, Random chance, double zoom = 1) : svg(drawing), random(chance), zoom_(zoom) {}

    /// A little lighter or darker.
    Color varied(Color color, double reach);
    Vec within(Vec centre, double rx, double ry);
    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[random.below(choices.size())];
    }

    /// An oval with a billowing edge.
    Shape scallop(Vec centre, double rx, double ry, int lobes);
    /// A trunk, a branch or a tail: a curve whose width changes from one end to the other.
    static Shape limb(const std::vector<Vec>& spine, double fromWidth, double toWidth);
    static Shape leaf(Vec from, Vec to, double width);
    static Shape arch(Vec foot, double width, double height);

    /// Fills a shape as something round, lit from the left.
    void solid(const Shape& shape, Color color);
    void line(const std::vector<Vec>& points, Color color, double width);
    /// Strongest in the middle and gone at the edge: a glow, a mist or a shadow.
    void soft(Vec centre, double rx, double ry, Color color);
    void glow(Vec centre, double radius, Color color) { soft(centre, radius, radius, color); }

    void foliage(Vec centre, double rx, double ry, const Leaves& leaves);
    /// Fruit, blossom or pebbles, strewn over an oval.
    void dots(Vec centre, double rx, double ry, int count, double radius, Color color);
    /// `bounds` holds the shape.
    void masonry(const Shape& shape, Box bounds, Color color, double course);
    void shingles(const Shape& shape, Box bounds, Color color, double size);
    /// A faceted rock, with snow or moss on it unless `cap` is clear.
    void rock(Vec foot, double width, double height, Color color, Color cap = {0, 0});
    void crystal(Vec foot, double degrees, double length, Color color);
    void flame(Vec foot, double height);
    /// One of the dwarves' letters, shining.
    void rune(Vec centre, double height);
    void pennant(Vec foot, double height, Color color);

    Svg& svg;
    Random random;

private:
    void clump(Vec centre, double radius, Color top, Color bottom);
    void roundOff(const Shape& shape);

    double zoom_;
};

} // namespace bake::world
