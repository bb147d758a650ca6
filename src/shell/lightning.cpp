/*
 * Draws a bolt as a group of short lines and hands it to the layer with a handler that makes it
 * flicker. Branches come from the same function calling itself with less width and depth, which
 * ends the recursion.
 */
#include "shell/lightning.h"

namespace shell {
namespace {

using namespace stage;

/// A head runs along the bolt as its life runs out: the lines behind it die away, the others flash.
void flicker(Group& bolt, int ttl, int depth)
{
    const auto flash = [](Node& line) { line.alpha = (1 - line.alpha) / 1.1; };
    const std::size_t count = bolt.numChildren();
    // With 9 lines the head goes from 0 at full `ttl` to 8 at zero; the factor 0.9999 keeps it
    // below the count.
    const auto head = static_cast<std::size_t>(count * 0.9999 * std::sqrt(1 - static_cast<double>(ttl) / depth));
    // The loop flashes the head again, so its alpha goes from 1 to 0 to about 0.91.
    flash(bolt.child(head));
    for (std::size_t i = 0; i < count; ++i)
        if (i < head)
            bolt.child(i).alpha *= 0.95;
        else
            flash(bolt.child(i));
}

} // namespace

Group& addBolt(GfxGroup& layer, Vec from, Vec to, const BoltShape& shape)
{
    Random& random = layer.stage().random();
    const auto near = [&](Vec point, double reach) { return point + Vec{random.spread(reach), random.spread(reach)}; };

    Group& bolt = layer.add<Group>();
    Vec previous = from;
    for (int i = 0; i < shape.segments; ++i) {
        const Vec point = near(from + (to - from) * i / shape.segments, shape.jitter / 2);
        bolt.add<Line>(previous, point, shape.width);
        if (shape.width > 1 && shape.depth > 1 && i > 0 && random.chance(0.5))
            addBolt(layer, point, near(to, shape.jitter), {.width = shape.width - 1, .depth = shape.depth - 1});
        previous = point;
    }
    // Branches joined the layer after this bolt and would cover it.
    bolt.toFront();
    layer.animate(bolt,
                  {.ttl = shape.depth, .turnHandler = [&bolt, depth = shape.depth](const TransientEffect& effect) {
                       flicker(bolt, effect.ttl, depth);
                   }});
    return bolt;
}

} // namespace shell
