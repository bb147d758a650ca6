/*
 * Merges the separate prop catalogues into one table, built on first use, and looks props up there
 * by name. The script commands turn words into placements and hand them one by one to the caller's
 * callback; the rest draws and orders such placements.
 */
#include "bake/world/kit.h"

#include "bake/world/course.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace bake::world {
namespace {

Props allProps()
{
    Props all;
    for (Props props : {plants(), crops(), stones(), countryside(), townscape(), skyborne()})
        all.merge(props);
    return all;
}

/// Reads a prop's name and its scale.
Placement readProp(Arguments& words)
{
    return {propNamed(words.word()), {}, words.number()};
}

} // namespace

void Placement::draw(Svg& svg) const
{
    // Seeded by its place, a prop that lies across two tiles looks the same on both.
    Brush brush(svg, Random(fmt::format("{:.0f} {:.0f}", foot.x, foot.y)), std::abs(scale));
    svg.placed(foot, 0, {scale, std::abs(scale)}, [&] {
        if (prop.stance == Stance::upright) {
            // The shadow leans with height but is capped by girth: a prop of 44 by 120 gets 19.2
            // from its height, one of 22 by 125 is held to 13.2 by its radius.
            const double lean = std::min(prop.height * 0.16, prop.radius * 0.6);
            brush.soft({lean, prop.radius * 0.06}, prop.radius * 1.35 + lean * 0.6, prop.radius * 0.52,
                       plum.faded(0.55));
        }
        prop.draw(brush);
    });
}

const Prop& propNamed(const std::string& name)
{
    static const Props props = allProps();
    return lookUp(props, name, "prop");
}

Commands placingCommands(const std::function<void(Placement)>& place)
{
    const auto single = [=](Arguments& words) {
        Placement placement = readProp(words);
        do {
            placement.foot = words.point();
            place(placement);
        } while (!words.done());
    };
    const auto row = [=](double disorder, Arguments& words) {
        const Placement model = readProp(words);
        const double gap = words.number();
        // Seeded by the gap alone, so two rows with the same gap stray in the same sequence.
        Random random(std::lround(gap));
        std::optional<Vec> last;
        for (const Vec point : courseThrough(words.points(), 1))
            if (!last || (point - *last).length() >= gap) {
                // Remembers the spot before straying, or the disorder would leak into the spacing.
                last = point;
                const Vec stray{random.spread(gap * 0.5), random.spread(gap * 0.14)};
                place({model.prop, point + stray * disorder, model.scale * (1 + random.spread(0.35) * disorder)});
            }
    };
    return {{"prop", single}, {"row", std::bind_front(row, 0)}, {"fringe", std::bind_front(row, 1)}};
}

void sortBackToFront(std::vector<Placement>& placements)
{
    // False sorts before true, so a flat prop at y 300 still comes ahead of an upright one at y
    // 100.
    std::ranges::stable_sort(placements, {}, [](const Placement& placement) {
        return std::pair{placement.prop.stance != Stance::flat, placement.foot.y};
    });
}

} // namespace bake::world
