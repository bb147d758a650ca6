/*
 * Works out the colour of each pixel by itself, from its place on the map and the atlas's distance
 * fields, which are negative inside an area. groundAt() starts with the land and its road, sinks
 * the water and then the lava into it, and adds the lava's glow. Each terrain has its own soil and
 * road, coloured from its palette. Nothing depends on the view or on neighbouring pixels, so
 * pictures of adjoining views fit together.
 */
#include "bake/world/ground.h"

#include "bake/world/noise.h"

namespace bake::world {
namespace {

/// How much of a river's far bank is seen.
constexpr double bankHeight = 17;

struct Palette {
    Color dark, mid, light, road, bank, shallows, depths;
};

// The terrain's number is the index, so the rows must stay in the order of the enum and there must
// be one for each terrain.
const Palette& paletteOf(Terrain terrain)
{
    static constexpr Palette palettes[] = {
        {0x4c9e42, 0x7cc045, 0xb0d957, 0xebc98a, 0x9a6844, 0x6fd6e2, 0x2f8fd0},
        {0x5a9e4c, 0x77b550, 0x9ccb5c, 0xefdcb4, 0xa8968f, 0x5cc4d6, 0x2a7fb8},
        {0x80505e, 0xa96f66, 0xcf9872, 0xe6cba4, 0x4a3048, 0x6fd6e2, 0x2f8fd0},
        {0xb3c0ea, 0xd9e3f8, 0xf7faff, 0xc4b2ac, 0x7c86bc, 0xb5eef8, 0x4fa8e0},
        {0x203e6a, 0x246c7c, 0x3f9c88, 0xcdc2dc, 0x3f3a68, 0x62e0e0, 0x2c68c0},
    };
    return palettes[static_cast<int>(terrain)];
}

/// Flat washes of three tones, as a brush lays them. `fray` roughens their edges.
Color washes(const Palette& palette, Vec p, double fray)
{
    // `swell` leans broadly to light or dark, and both sides give `mid` at zero, so they join
    // without a seam. `patch` adds smaller blots, whose narrow ramps give them crisp edges. Only
    // these are frayed.
    const double swell = mottle(p, 330), patch = mottle(p, 150) + fray;
    Color color =
        swell > 0 ? mix(palette.mid, palette.light, swell * 0.9) : mix(palette.mid, palette.dark, -swell * 0.9);
    color = mix(color, palette.light, ramp(patch, 0.2, 0.25) * 0.42);
    return mix(color, palette.dark, ramp(patch, -0.24, -0.29) * 0.4);
}

Color turf(const Palette& palette, Vec p)
{
    // Narrow, tall noise, sheared so that the blades lean. The same value frays the washes and
    // lights the turf, so edges and strokes agree.
    const double blades = blotch({p.x + p.y * 0.2, p.y}, 3.2, 11);
    return washes(palette, p, blades * 0.09).relit(blades * 0.03);
}

Color paving(Color stone, Color joint, Vec p, double size)
{
    const Slab slab = slabAt(p, size);
    // Back from a share of the slab to a length, so joints are equally wide for small cobbles and
    // large plates. The slab's tilt shows only near its rim.
    const double inset = slab.inset * size;
    const Color face = stone.relit((slab.tone - 0.5) * 0.2 + slab.facing * ramp(inset, 6.5, 2) * 0.2);
    return mix(joint, face, ramp(inset, 0.6, 2.6));
}

// `garden` is positive on a lawn and negative on the paving. The kerb lies between, and both
// branches give its plain colour at 4.5, so they meet unseen. The shade on either side makes it
// look raised.
Color cobblesAndLawns(const Palette& palette, Vec p, double garden)
{
    const Color stone = mix(0xa496a8, 0xc0a596, ramp(mottle(p, 210), -0.4, 0.4)), kerb{0xe0d2c2};
    if (garden > 4.5)
        return mix(kerb, turf(palette, p).shaded(ramp(garden, 13, 5) * 0.3), ramp(garden, 4.5, 6));
    return mix(paving(stone, stone.shaded(0.28), p, 17).shaded(ramp(garden, -5, 0) * 0.3), kerb, ramp(garden, -0.5, 1));
}

/// Dust and cracked rock. The cracks glow where the ground is hot.
Color bedrock(const Palette& palette, Vec p, double toLava)
{
    const Color dust = washes(palette, p, blotch(p, 9, 4) * 0.04);
    // The hotter of two causes counts: lava nearby, or a patch of noise.
    const double heat = std::max(ramp(toLava, Field::reach, 24), ramp(mottle(p, 190), 0.3, 0.5));
    // At least as large as `heat`, so hot ground shows its cracked plates and dust can't hide the
    // glow.
    const double bare = std::max(heat, ramp(mottle(p, 190), -0.12, 0.12));
    const Color plates = paving(dust.lit(0.06).shaded(heat * 0.45), mix(dust.shaded(0.45), 0xffb040, heat), p, 46);
    return mix(dust.relit(blotch(p, 3, 2.2) * 0.035), plates, bare);
}

Color drifts(const Palette& palette, Vec p)
{
    // Each drift rises slowly and breaks off in a crest, which shades the foot of the next.
    const double rise = (p.y + p.x * 0.16 + blotch(p, 190, 130) * 62 + blotch(p, 60, 80) * 9) / 96;
    // `slope` climbs from 0 to 1 across a drift and then drops back. The shade sets in quickly
    // just after the drop and fades out by 0.55. floor() keeps this right for negative values too.
    const double slope = rise - std::floor(rise), crest = ramp(slope, 0, 0.025) * ramp(slope, 0.55, 0.03);
    const Color color =
        mix(washes(palette, p, blotch(p, 40, 5) * 0.05), 0x98a6e0, crest * ramp(blotch(p, 150, 90), -0.4, 0.5) * 0.6);
    return mix(color, 0xffffff, speck(p.x / 2, p.y / 2) > 0.992 ? 0.9 : 0);
}

Color soil(const Atlas& atlas, Terrain terrain, Vec p)
{
    const Palette& palette = paletteOf(terrain);
    switch (terrain) {
    case Terrain::town: return cobblesAndLawns(palette, p, atlas.gardenDepth(p));
    case Terrain::crags: return bedrock(palette, p, atlas.lava.at(p));
    case Terrain::snowfield: return drifts(palette, p);
    default: return turf(palette, p);
    }
}

// `depth` is the distance in from the road's edge.
Color roadway(Terrain terrain, Vec p, double depth)
{
    const Color base = paletteOf(terrain).road.relit(mottle(p, 70) * 0.12);
    if (terrain == Terrain::meadow) {
        const Slab slab = slabAt(p, 15);
        // Only slabs with a tone above 0.9 become pebbles, and the rest stay dirt.
        const double pebble = slab.tone > 0.9 ? ramp(slab.inset, 0.3, 0.42) : 0;
        const Color dirt =
            mix(mix(base, 0xc99558, ramp(depth, 16, 0) * 0.6), 0xfbe6b4, ramp(blotch(p, 34, 9), 0.35, 0.5) * 0.35);
        return mix(dirt, Color(0xcfa878).relit(slab.facing * 0.3), pebble);
    }
    // The town road has a pale kerb up to 4.6 deep, then a dark line up to 6, and paving beyond.
    if (terrain == Terrain::town && depth < 6)
        return depth > 4.6 ? base.shaded(0.3) : base.lit(0.5);
    if (terrain == Terrain::forest)
        return paving(base, mix(0x3f8c88, 0x8f96b8, ramp(depth, 2, 30)), p, 31);
    return paving(base, base.shaded(0.22), p, 27).shaded(ramp(depth, 12, 0) * 0.12);
}

Color withRoad(const Atlas& atlas, Terrain terrain, Vec p, Color ground)
{
    const double distance = atlas.road.at(p);
    // Spares the noise for most ground. The limit lies beyond 38, where the verge fades out, to
    // leave room for the rough edge.
    if (distance > 44)
        return ground;
    const double rough = terrain == Terrain::town ? 0 : blotch(p, 31, 22) * 4.5 + blotch(p, 4, 8) * 1.8;
    const double edge = distance + rough;
    ground = mix(ground, paletteOf(terrain).light, terrain == Terrain::town ? 0 : ramp(edge, 38, 4) * 0.35);
    if (edge > 1)
        return terrain == Terrain::town ? ground.shaded(ramp(edge, 6, 1) * 0.3) : ground;
    // Looks at the road a little up and to the left. Where that point is off the road, the ground
    // beside it throws a shadow here, which makes the road look sunken.
    const double overhang = ramp(atlas.road.at(p - Vec{2, 5}) + rough, -1.5, 1);
    return mix(ground, roadway(terrain, p, -edge).shaded(overhang * 0.25), ramp(edge, 1, -0.5));
}

Color waterAt(const Palette& palette, Vec p, double depth)
{
    // Noise is added to the depth so that the shallows don't run as an even band along the shore.
    Color color = mix(palette.shallows, palette.depths, ramp(depth + mottle(p, 60) * 12, -4, 46));
    const double ripple = blotch({p.x, p.y + std::sin(p.x * 0.11) * 1.8}, 30, 4.6);
    color = mix(color, 0xffffff, ramp(ripple, 0.66, 0.76) * 0.45);
    color = mix(color, palette.depths, ramp(ripple, -0.45, -0.6) * 0.3);
    const double lap = depth + blotch(p, 17, 9) * 2.4;
    // White foam at the very edge, and a faint second line about 10 out. Both use the same
    // wavering depth and so run side by side.
    return mix(color, 0xffffff, ramp(lap, 3.6, 2) * 0.7 + ramp(std::abs(lap - 10), 1.6, 0.4) * 0.22);
}

Color lavaAt(Vec p, double depth)
{
    const double heat = ramp(depth + mottle(p, 46) * 16, -4, 30);
    const Color melt = mix(mix(0xe23c1c, 0xff9422, heat), 0xffe668, ramp(blotch(p, 34, 8) * heat, 0.15, 0.5));
    const Slab slab = slabAt(p, 25);
    // Crust thins out with heat: at 0 the slabs with a tone above 0.25 are crusted, at 1 only
    // those above 0.87.
    const double crust = slab.tone > 0.25 + heat * 0.62 ? ramp(slab.inset, 0.1, 0.34) : 0;
    return mix(melt, Color(0x6e2c38).relit(slab.facing * 0.08), crust);
}

/// Sinks a bed into the ground, with its far bank in view. `fill` gives the colour at a distance from the shore.
Color sunken(const Field& bed, Terrain terrain, Vec p, Color ground, auto fill)
{
    const bool quay = terrain == Terrain::town;
    // The shore with its natural wobble, or dead straight for a town quay. It is asked for two
    // points below, and both must use the same wobble for the bank to follow the edge.
    const auto shore = [&](Vec at) {
        return bed.at(at) + (quay ? 0 : blotch(at, 74, 52) * 9 + blotch(at, 19, 15) * 3);
    };
    // The plain distance comes first, as it is cheap. 26 leaves room for the wobble and for the
    // border drawn outside the shore.
    if (bed.at(p) > 26)
        return ground;
    const double edge = shore(p);
    if (quay && edge < 13)
        ground = edge > 11.5 ? ground.shaded(0.3) : paving(0xe0d2c2, 0xa8968f, p, 22);
    else
        ground = mix(ground, paletteOf(terrain).light, ramp(edge, 9, 2) * 0.6);
    if (edge > 1)
        return ground;
    // The shore seen from `bankHeight` further up. For a bed that starts at y = 100, a point at
    // 110 looks at 93, which is dry, so the bank shows. A point at 120 looks at 103, so the
    // surface does.
    const double foot = shore(p - Vec{0, bankHeight});
    const Color rock = paletteOf(terrain).bank;
    const Color bank = paving(rock, rock.shaded(0.4), p, 16).shaded(ramp(edge, -8, 0) * 0.35);
    // The depth counts from the nearer of the shore and the bank's foot. At 120 in that example it
    // is 3 and not 20, so foam gathers where the surface meets the bank.
    const Color surface = fill(-std::max(edge, foot)).shaded(ramp(foot, -18, 0) * 0.16);
    return mix(ground, mix(bank, surface, ramp(foot, 1, -0.5)), ramp(edge, 1, -0.5));
}

/// Neighbouring lands reach into each other in tongues and islands. Only the town ends sharply, behind its walls.
Color dryLand(const Atlas& atlas, Vec p)
{
    const auto as = [&](Terrain terrain) { return withRoad(atlas, terrain, p, soil(atlas, terrain, p)); };
    const Terrain plain = atlas.landAt(p.y).terrain;
    // The noise moves the place where the land is looked up, which bends a straight border into
    // tongues. Soil and road are still painted at the true point.
    const double y = p.y + mottle(p, 130) * 120;
    const Land &above = atlas.landAt(y - 4), &below = atlas.landAt(y + 4);
    // If the town is involved at all, the unbent border decides, so nothing leaks in or out.
    if (plain == Terrain::town || above.terrain == Terrain::town || below.terrain == Terrain::town)
        return as(plain);
    // Comparing addresses tells whether both lookups found the same land. Two are painted and
    // blended only within 4 of a border.
    return &above == &below ? as(above.terrain) : mix(as(above.terrain), as(below.terrain), ramp(y - below.top, -4, 4));
}

Color groundAt(const Atlas& atlas, Vec p)
{
    const Terrain terrain = atlas.landAt(p.y).terrain;
    Color color = dryLand(atlas, p);
    color = sunken(atlas.water, terrain, p, color, [&](double depth) { return waterAt(paletteOf(terrain), p, depth); });
    color = sunken(atlas.lava, terrain, p, color, [&](double depth) { return lavaAt(p, depth); });
    const double toLava = atlas.lava.at(p);
    // The product is strongest about the shoreline. It fades out over the land at `reach` and is
    // gone 25 inside, so the lava keeps its own colours.
    return mix(color, ember, ramp(toLava, Field::reach, -20) * ramp(toLava, -25, 0) * 0.4);
}

} // namespace

Picture paintGround(const Atlas& atlas, Box view)
{
    Picture picture(view.width, view.height);
    // One pixel for one unit of the map, counted from the view's corner.
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            picture.at(x, y) = groundAt(atlas, {double(view.x + x), double(view.y + y)}).pixel();
    return picture;
}

} // namespace bake::world
