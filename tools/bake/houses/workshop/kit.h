/// The words a house description may use: elements, materials and colours, and the arguments an element is given.
#pragma once

#include "bake/core/text.h"
#include "bake/houses/workshop/canvas.h"

#include <optional>
#include <set>

namespace bake::houses {

class Args;

struct Material {
    /// Covers at least the box, as if it were flat; the caller bends, clips and lights it.
    std::function<void(Canvas&, Bounds, Color)> paint;
    Color color;
    /// How much the pattern narrows with a roof or a dome: 0 keeps its size, 1 makes ribs that meet at the top.
    double taper = 0;
};

/// A material in a colour, its pattern enlarged by `size`.
struct Finish {
    const Material* material;
    Color color;
    double size = 1;
};

/// Draws a thing around the origin; most stand on it.
using Element = std::function<void(Canvas&, const Args&)>;

struct Kit {
    Named<Element> elements;
    Named<Material> materials;
    Named<Color> colors;

    /// From a name or "#rrggbb".
    Color color(std::string_view text) const;
    /// From "material", "material:colour" or "material:colour:size"; the colour may be left empty.
    Finish finish(std::string_view text) const;
    Finish finish(std::string_view material, Color color, double size = 1) const;
};

/// The arguments on one line of a description. Asking for one without a fallback makes it required.
class Args {
public:
    Args(const Kit& kit, Named<std::string> values) : kit(kit), values_(std::move(values)) {}

    /// Whether the argument is given; a bare word such as `mirror` is asked for this way.
    bool has(std::string_view name) const;
    std::string word(std::string_view name, std::optional<std::string_view> fallback = {}) const;
    double number(std::string_view name, std::optional<double> fallback = {}) const;
    int count(std::string_view name, int fallback) const { return int(number(name, fallback)); }
    Vec point(std::string_view name, Vec fallback = {}) const;
    Outline points(std::string_view name) const { return path(word(name)); }
    Color color(std::string_view name, std::string_view fallback) const { return kit.color(word(name, fallback)); }
    Finish finish(std::string_view name, std::string_view fallback) const { return kit.finish(word(name, fallback)); }

    /// Draws another element as a piece of this one: `draw(canvas, "window at=0,20 w=60")`.
    void draw(Canvas& canvas, const std::string& line) const;
    /// Throws when an argument was never asked for, which is most often a slip of the pen.
    void checkAllUsed() const;

    const Kit& kit;

private:
    Named<std::string> values_;
    mutable std::set<std::string, std::less<>> asked_;
};

/// Draws the element named by the first word, with the others as its arguments.
void drawElement(Canvas& canvas, const Kit& kit, const Words& words);

} // namespace bake::houses
