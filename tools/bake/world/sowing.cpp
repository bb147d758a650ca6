/*
 * Fills the map by trial: sow throws each prop of a land at random places and keeps those that
 * pass the tests. suitsHabitat asks whether the ground is right, hasRoom whether the prop crowds
 * or hides something, and keepsDistance adds stricter spacing by the road. What is already sown in
 * the land limits what follows, so the order of its sowings is their precedence. furnish joins the
 * result to the landmarks and sorts everything by depth at the end.
 */
#include "bake/world/sowing.h"

#include "bake/world/earthworks.h"
#include "bake/world/noise.h"

#include <span>

namespace bake::world {
namespace {

/// Props lower than this are too small to be in a house's way.
constexpr double undergrowth = 50;

// Points on the rim count as outside. Both radii must be other than zero.
bool inOval(Vec point, Vec centre, double rx, double ry)
{
    const double x = (point.x - centre.x) / rx, y = (point.y - centre.y) / ry;
    return x * x + y * y < 1;
}

/// Whether its foot or its crown would come upon the area.
bool covers(const Placement& p, const Field& area)
{
    // Wide props are tested at three places, with the radius capped at 60: a radius of 150 gives
    // samples 90 to the left, at the foot and 90 to the right. Up to 60 the three fall together.
    const double r = std::min(p.radius(), 60.0), wide = p.radius() - r;
    for (const double x : {-wide, 0.0, wide})
        if (area.at(p.foot + Vec{x, 0}) < r * 0.5 + 6)
            return true;
    // Walks up the prop in steps of 20, as its crown covers the ground behind it. The clearance
    // asked for shrinks with height: for a radius of 25 and a height of 100 it is 17.5 at the
    // first step and 2.5 at the last.
    for (double up = 20; up < p.height() * 0.9; up += 20)
        for (const double x : {-wide, wide})
            if (area.at(p.foot + Vec{x, -up}) < r * (0.9 - up / p.height()))
                return true;
    return false;
}

bool suitsHabitat(const Atlas& atlas, const Placement& p, Habitat habitat)
{
    // Positive on land and negative in the water, which is why the water habitat asks for less
    // than minus the radius.
    const double toWater = atlas.water.at(p.foot);
    switch (habitat) {
    case Habitat::water: return toWater < -p.radius() - 4 && atlas.road.at(p.foot) > 50;
    case Habitat::shore: return toWater > -2 && toWater < 14 && atlas.road.at(p.foot) > 34;
    // Keeps to a strip between 6 and 12 from the road.
    case Habitat::roadside: return toWater > 16 && std::abs(atlas.road.at(p.foot) - 9) < 3;
    case Habitat::garden: return atlas.gardenDepth(p.foot) > 8 + p.radius() * 0.3 && !covers(p, atlas.road);
    case Habitat::edges:
        if (std::min(p.foot.x, mapWidth - p.foot.x) > 130 + blotch(p.foot, 200, 260) * 110)
            return false;
        // Props of the edges must pass the general test too.
        [[fallthrough]];
    default:
        // The second look at the water is taken 45 percent up the prop, so that a tall one does
        // not stand in front of water behind it.
        return toWater > 22 && atlas.water.at(p.foot - Vec{0, p.height() * 0.45}) > 0 && !covers(p, atlas.road) &&
               !covers(p, atlas.lava);
    }
}

bool crowds(const Placement& p, const Placement& other)
{
    // Neighbours may overlap by about a quarter, and more in depth than sideways: two of radius 25
    // need 37 across but only 25.9 up or down.
    const double reach = (p.radius() + other.radius()) * 0.74;
    return inOval(p.foot, other.foot, reach, reach * 0.7);
}

bool hides(const Placement& p, const Placement& landmark)
{
    // The oval lies below the landmark's foot, because a prop in front reaches up over it. With a
    // height of 100 and radii of 25 and 50, it spans from 55 above that foot to 135 below.
    const double reach = p.radius() * 0.8 + landmark.radius();
    return inOval(p.foot, landmark.foot + Vec{0, p.height() * 0.4}, reach, landmark.radius() * 0.6 + p.height() * 0.65);
}

bool hasRoom(const Atlas& atlas, const Placement& p, const std::vector<Placement>& neighbours)
{
    using std::ranges::none_of;
    // Low props are let off the distance to houses only; the other three tests hold for them as
    // well.
    return (p.height() < undergrowth ||
            none_of(atlas.houses, [&](Vec house) { return inOval(p.foot, house, 185, 115); })) &&
           none_of(atlas.ledges, [&](const Ledge& ledge) { return onLedge(ledge, p.foot, 12); }) &&
           none_of(neighbours, [&](const Placement& other) { return crowds(p, other); }) &&
           none_of(atlas.landmarks, [&](const Placement& landmark) { return hides(p, landmark); });
}

/// Things by the road, lamps mostly, stand well apart from houses, stairs and their own kind.
bool keepsDistance(const Atlas& atlas, const Placement& p, std::span<const Placement> kin)
{
    return std::ranges::none_of(atlas.houses,
                                [&](Vec house) {
                                    return inOval(p.foot, house + Vec{0, 40}, 190, 150);
                                }) &&
           std::ranges::none_of(atlas.ledges, [&](const Ledge& ledge) { return onLedge(ledge, p.foot, 50); }) &&
           std::ranges::none_of(kin, [&](const Placement& other) { return inOval(p.foot, other.foot, 230, 170); });
}

std::vector<Placement> sow(const Atlas& atlas, const Land& land)
{
    std::vector<Placement> sown;
    // Each land starts its own sequence from its lower border, so a change in one land does not
    // move what is sown in another.
    Random random(std::lround(land.bottom));
    for (const Sowing& sowing : land.sowings) {
        Placement p{sowing.prop, {}};
        // Marks where this sowing begins, so that keepsDistance compares a prop with its own kind
        // and not with all of sown.
        const std::size_t first = sown.size();
        // Tries are attempts and not a number of props: a place that fails is not replaced.
        for (int i = 0; i < sowing.tries; ++i) {
            p.foot = {random.between(-30, mapWidth + 30), random.between(land.top, land.bottom)};
            p.scale = random.between(sowing.smallest, sowing.largest);
            // The span is made afresh at each try, since push_back may move the elements of sown.
            if (sowing.habitat == Habitat::roadside && !keepsDistance(atlas, p, std::span(sown).subspan(first)))
                continue;
            // Things in the air skip the tests of ground and room alike.
            if (sowing.habitat == Habitat::air || (suitsHabitat(atlas, p, sowing.habitat) && hasRoom(atlas, p, sown)))
                sown.push_back(p);
        }
    }
    return sown;
}

} // namespace

std::vector<Placement> furnish(const Atlas& atlas)
{
    std::vector<Placement> all = atlas.landmarks;
    for (const Land& land : atlas.lands)
        std::ranges::move(sow(atlas, land), back_inserter(all));
    // Sown props come land by land and kind by kind, so only this sort gives an order fit for
    // painting.
    sortBackToFront(all);
    return all;
}

} // namespace bake::world
