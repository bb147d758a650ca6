/// What a house is painted on. It bends every line a little, and remembers which part each pixel shows.
///
/// The origin is the middle of the house's ground line, and y points up.
#pragma once

#include "bake/core/svg.h"
#include "bake/houses/workshop/outline.h"

namespace bake::houses {

/// A colour or a gradient.
struct Ink {
    Ink(Color color) : stops{{0, color}} {}
    Ink(int rgb) : Ink(Color(rgb)) {}
    Ink(Vec from, Vec to, std::vector<Stop> stops) : from(from), to(to), stops(std::move(stops)) {}
    static Ink radial(Vec centre, double radius, std::vector<Stop> stops);

    Vec from, to;
    std::vector<Stop> stops;
    bool round = false;
};

/// A finished house, and for each of its pixels the number of the part that shows there (0 for none).
struct Painting {
    Picture picture;
    std::vector<std::uint8_t> owners;

    int owner(int x, int y) const { return owners[y * picture.width() + x]; }
};

class Canvas {
public:
    using Drawing = std::function<void()>;
    using Lens = std::function<Vec(Vec)>;

    /// Wider and higher than a house may be, so that what sticks out can be reported.
    static constexpr int width = 1100, height = 1400;
    /// The pixel of the origin.
    static constexpr int originX = width / 2, originY = 1320;

    /// `crookedness` is how many pixels a line may stray.
    Canvas(std::string_view seed, double crookedness);

    void fill(const Outline& outline, const Ink& ink);
    /// An open line with round ends.
    void line(const Outline& points, const Ink& ink, double thickness);
    /// A closed line.
    void stroke(const Outline& outline, const Ink& ink, double thickness);
    /// The plum outline, which keeps its thickness under any scale.
    void edge(const Outline& outline, double thickness = 5);
    /// The shadow that a thing standing out by `depth` casts on what is already there, never on the sky.
    void shadow(const Outline& outline, double depth);

    void clipped(const Outline& window, const Drawing& draw);
    /// Draws with the origin at `at`, turned against the clock; a negative `scale.x` flips.
    void placed(Vec at, double degrees, Vec scale, const Drawing& draw);
    void placed(Vec at, const Drawing& draw) { placed(at, 0, {1, 1}, draw); }
    /// Draws with every point sent through the lens.
    void bent(Lens lens, const Drawing& draw);
    /// -1 while flipped, else 1: multiply an x by it to keep a highlight on the sunny side.
    double facing() const { return facing_; }

    /// Gives what was drawn since the last call to a part.
    void commit(int part);
    const Painting& painting() const { return painting_; }

    Random random;

private:
    Vec toPixel(Vec point) const;
    void trace(cairo_t* context, const Outline& points, bool closed, Vec shift = {}) const;
    void use(const Ink& ink);

    Painting painting_;
    Picture layer_;
    Cairo below_, pen_;
    std::vector<Lens> lenses_;
    double crookedness_;
    Vec phase_;
    double scale_ = 1;
    double facing_ = 1;
    int clips_ = 0;
};

} // namespace bake::houses
