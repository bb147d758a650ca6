/*
 * Turns a description into a picture by running its lines as commands that paint into one Svg.
 * paint builds the table of commands, those of placingCommands joined by those of Scene, hands it
 * to runScript and then renders what has gathered in svg_. Nothing is sorted by depth, so a
 * description has to go from back to front. The painting commands share brush_ and its random
 * source, so the order of the lines also decides the random detail. A Scene serves for one
 * picture, as svg_ is not emptied between calls.
 */
#include "bake/world/scene.h"

#include "bake/world/course.h"
#include "bake/world/kit.h"

#include <algorithm>

namespace bake::world {
namespace {

/// Each command paints over what the ones before it have painted.
class Scene {
public:
    Scene(int width, int height) : width_(width), height_(height) {}

    Picture paint(const Path& description)
    {
        Commands commands = placingCommands([this](const Placement& placement) { placement.draw(svg_); });
        // bind_front ties each member function to this scene, which leaves the one parameter that
        // Commands expects. The bound functions hold a bare pointer to the scene, so the table
        // must not outlive it.
        for (const auto& [name, command] : {std::pair{"sky", &Scene::sky},
                                            {"glow", &Scene::glow},
                                            {"rays", &Scene::rays},
                                            {"haze", &Scene::haze},
                                            {"hill", &Scene::hill},
                                            {"water", &Scene::water},
                                            {"paving", &Scene::paving},
                                            {"trail", &Scene::trail},
                                            {"strew", &Scene::strew},
                                            {"page", &Scene::page}})
            commands[name] = std::bind_front(command, this);
        runScript(description, commands);
        return svg_.render({0, 0, int(width_), int(height_)});
    }

private:
    Shape whole() const { return Shape::rect(0, 0, width_, height_); }

    Shape below(const std::vector<Vec>& crest) const
    {
        // Goes down to the bottom edge at the last point and back along it to the first, so the
        // crest must span the picture itself: beyond its two ends nothing is filled.
        return Shape::curve(crest).line({crest.back().x, height_}).line({crest.front().x, height_}).close();
    }

    void sky(Arguments& words)
    {
        std::vector<Stop> stops;
        // Reads pairs of a height and a color to the end of the line. The braces fix the order of
        // reading, number first. A height becomes a share of the picture: 180 in a picture 720
        // high gives a stop at 0.25.
        while (!words.done())
            stops.push_back({words.number() / height_, words.color()});
        svg_.fill(whole(), svg_.linear({0, 0}, {0, 1}, stops));
    }

    void glow(Arguments& words)
    {
        const Color color = words.color();
        const double strength = words.number();
        // The second point is no place but the two radii, across and down.
        const Vec centre = words.point(), radii = words.point();
        brush_.soft(centre, radii.x, radii.y, color.faded(strength));
    }

    void rays(Arguments& words)
    {
        const Color color = words.color();
        const Vec source = words.point();
        // A ray is 3 to 7 degrees wide and the next begins 9 to 17 degrees on, so at least 2
        // degrees of sky stay open between them.
        for (double degrees = 14; degrees < 100; degrees += brush_.random.between(9, 17)) {
            const Vec end = source + polar(height_, degrees);
            svg_.fill(Shape::polygon({source, end, source + polar(height_, degrees + brush_.random.between(3, 7))}),
                      svg_.across(source, end, {{0, color.faded(0.26)}, {1, color.faded(0)}}));
        }
    }

    void haze(Arguments& words)
    {
        const Color color = words.color();
        const double strength = words.number(), from = words.number(), to = words.number();
        svg_.fill(whole(), svg_.across({0, from}, {0, to}, {{0, color.faded(0)}, {1, color.faded(strength)}}));
    }

    /// Land below a crest, with brush marks that grow toward the viewer.
    void hill(Arguments& words)
    {
        const Color light = words.color(), dark = words.color();
        const std::vector<Vec> crest = words.points();
        // The smallest y is the highest point, as y grows downward. points() gives two points or
        // more, so min never meets an empty range.
        const double top = std::ranges::min(crest, {}, &Vec::y).y;
        svg_.fill(below(crest), svg_.across({0, top}, {20, top + 240}, {{0, light}, {1, dark}}));
        // The clip cuts the marks off at the crest and hides the outer half of the rim's stroke.
        svg_.clipped(below(crest), [&] {
            svg_.stroke(Shape::curve(crest), light.lit(0.4).faded(0.6), 7);
            // The count follows the height of the land, to keep the marks equally dense: 300 from
            // crest to bottom edge gives 360 marks.
            for (int i = 0; i < (height_ - top) * 1.2; ++i) {
                const Vec at{brush_.random.between(-40, width_), brush_.random.between(top, height_)};
                // A mark at the crest is 24 long and one 200 lower is 24 + 50 = 74, before the
                // random factor.
                const double length = (24 + (at.y - top) * 0.25) * brush_.random.between(0.6, 1.8);
                svg_.fill(Brush::leaf(at, at + Vec{length, brush_.random.spread(3)}, length * 0.1),
                          i % 2 ? light.lit(0.15).faded(0.25) : dark.shaded(0.1).faded(0.2));
            }
        });
    }

    void water(Arguments& words)
    {
        const Color far = words.color(), near = words.color();
        const double top = words.number();
        svg_.fill(Shape::rect(0, top, width_, height_ - top),
                  svg_.across({0, top}, {0, top + 110}, {{0, far}, {1, near}}));
        for (int i = 0; i < 260; ++i) {
            const Vec at{brush_.random.between(-30, width_), top + brush_.random.between(2, 200)};
            svg_.fill(Brush::leaf(at, at + Vec{brush_.random.between(16, 64), 0}, 2), far.lit(0.7).faded(0.5));
        }
    }

    void paving(Arguments& words)
    {
        const Color stone = words.color();
        const double top = words.number();
        svg_.fill(Shape::rect(0, top, width_, height_ - top), stone.shaded(0.28));
        // The rows grow by 13 percent each, which makes the ground recede: the first is 5 deep,
        // the eleventh about 17. y must advance by the old depth before depth grows, or the rows
        // would drift apart. Each row starts up to 40 outside the left edge, so that the joints do
        // not line up.
        for (double y = top, depth = 5; y < height_; y += depth, depth *= 1.13)
            for (double x = -brush_.random.between(0, 40), length = 0; x < width_; x += length) {
                length = depth * brush_.random.between(2.2, 3.4);
                const Color color = brush_.varied(stone, 0.13);
                // The stone is smaller than its cell, and the darker ground shows through as the
                // joint: at a depth of 20 it leaves 2.8 at the side and 2.4 below.
                svg_.fill(Shape::rect(x, y, length - depth * 0.14, depth * 0.88, depth * 0.4), color);
                svg_.fill(Brush::leaf({x + depth * 0.3, y + depth * 0.22}, {x + length * 0.8, y + depth * 0.18},
                                      depth * 0.14),
                          color.lit(0.3));
            }
    }

    /// A road or a stream that narrows into the distance.
    void trail(Arguments& words)
    {
        const Color color = words.color();
        const double near = words.number(), far = words.number();
        const Course course = courseThrough(words.points(), 3);
        // The course must run from the viewer into the distance, since its first point gets the
        // near width and its last the far one. The power narrows it quickly at first: from 100 to
        // 10, the middle is about 40 wide and not 55.
        const auto widthAt = [&](int i) { return std::lerp(far, near, std::pow(1 - i / (course.size() - 1.0), 1.6)); };
        // The shares are radii, so 0.5 fills the width and 0.54 leaves a dark rim outside it. Each
        // tone is laid along the whole course before the next, or the rim of one ellipse would
        // cross the middle of its neighbour.
        for (const auto& [share, tone] : {std::pair{0.54, color.shaded(0.25)}, {0.5, color}, {0.3, color.lit(0.2)}}) {
            Shape bed;
            for (int i = 0; i < std::ssize(course); ++i)
                bed += Shape::ellipse(course[i], widthAt(i) * share, widthAt(i) * share * 0.3);
            svg_.fill(bed, tone);
        }
        for (int i = 0; i < std::ssize(course); ++i) {
            const double width = widthAt(i), size = width * brush_.random.between(0.012, 0.04);
            svg_.fill(Shape::ellipse(brush_.within(course[i], width * 0.46, width * 0.1), size, size * 0.4),
                      i % 2 ? color.lit(0.5) : color.shaded(0.14));
        }
    }

    void strew(Arguments& words)
    {
        Placement placement{propNamed(words.word()), {}};
        // A fraction is cut off, so 12.9 gives 12. With a count of zero the loop below does not
        // run, and nothing is divided by it.
        const int count = words.number();
        const double farScale = words.number(), nearScale = words.number();
        const Vec from = words.point(), to = words.point();
        for (int i = 0; i < count; ++i) {
            // Spreads the props evenly in depth: four of them stand at 0.125, 0.375, 0.625 and
            // 0.875 of the way. They overlap rightly only if the first point is the far one,
            // because they are drawn in this order.
            const double nearness = (i + 0.5) / count;
            placement.foot = {brush_.random.between(from.x, to.x), std::lerp(from.y, to.y, nearness)};
            placement.scale = std::lerp(farScale, nearScale, nearness) * brush_.random.between(0.85, 1.15);
            placement.draw(svg_);
        }
    }

    /// The margin of a storybook page, with a gilt rule and leaves in its corners.
    void page(Arguments&)
    {
        const Color paper{0xf6e6c0}, gilt{0xdca640};
        // The corner radius shrinks as the inset grows, 40 at an inset of 26 and 53 at 13, so all
        // the frames curve around the same centres. The inset has to stay below 66.
        const auto window = [&](double inset) {
            return Shape::rect(inset, inset, width_ - 2 * inset, height_ - 2 * inset, 66 - inset);
        };
        svg_.stroke(window(30), plum.faded(0.25), 14);
        // Under the even-odd rule the window, lying inside the whole, becomes a hole in the paper.
        // The paper also covers the outer part of the shadow stroked before it.
        svg_.group(R"(fill-rule="evenodd")", [&] {
            svg_.fill(whole() += window(26), svg_.linear({0, 0}, {1, 1}, {{0, paper}, {1, paper.shaded(0.14)}}));
        });
        svg_.stroke(window(26), gilt.shaded(0.5), 9);
        svg_.stroke(window(26), gilt.lit(0.15), 5);
        svg_.stroke(window(13), gilt, 1.6);
        // The ornament is drawn for the top left corner alone; a scale of -1 mirrors it into the
        // others, as 1 - 2 * 1 does for the right and the bottom.
        for (const Vec corner : {Vec{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            svg_.placed({corner.x * width_, corner.y * height_}, 0, {1 - 2 * corner.x, 1 - 2 * corner.y}, [&] {
                // The outermost leaves come first and the middle one last, on top. The length
                // grows away from the diagonal, from 46 at 45 degrees to 77.8 at -8 and 98.
                for (const double degrees : {-8.0, 98.0, 18.0, 72.0, 45.0})
                    svg_.outlined(
                        Brush::leaf({36, 36}, Vec{36, 36} + polar(46 + std::abs(degrees - 45) * 0.6, degrees), 15),
                        svg_.vertical(gilt.lit(0.5), gilt), 2, gilt.shaded(0.5));
                svg_.outlined(Shape::circle({36, 36}, 11),
                              svg_.radial({0.35, 0.3}, 0.7, {{0, 0xff9a8a}, {1, 0xb0243c}}), 3, gilt.shaded(0.5));
            });
    }

    // brush_ is built on svg_ and must stay declared after it, since members are initialised in
    // this order. The seed is fixed, so the random detail painted through brush_ repeats from run
    // to run.
    double width_, height_;
    Svg svg_;
    Brush brush_{svg_, Random(1)};
};

} // namespace

Picture paintScene(const Path& description, int width, int height)
{
    return Scene(width, height).paint(description);
}

} // namespace bake::world
