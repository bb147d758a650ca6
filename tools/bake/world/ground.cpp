#include "bake/world/ground.h"

#include "bake/world/noise.h"

namespace bake::world {
namespace {

/// How much of a river's far bank is seen.
constexpr double bankHeight = 17;

struct Palette {
    Color dark, mid, light, road, bank, shallows, depths;
};

const Palette& paletteOf(Terrain terrain)
{
    static constexpr Palette palettes[] = {
        {0x4c9e42, 0x7cc045, 0xb0d957, 0xebc98a, 0x9a6844, 0x6fd6e2, 0x2f8fd0},
        {0x5a9e4c, 0x77b550, 0x9ccb5c, 0xefdcb4, 0xa8968f, 0x5cc4d6, 0x2a7fb8},
        {0x604a66, 0x80627a, 0xa27f82, 0xd3ac88, 0x4a3048, 0x6fd6e2, 0x2f8fd0},
        {0xb3c0ea, 0xd9e3f8, 0xf7faff, 0xb5a3b2, 0x7c86bc, 0xb5eef8, 0x4fa8e0},
        {0x1f4a66, 0x27727a, 0x3f9c84, 0xbdb2d8, 0x3f3a68, 0x62e0e0, 0x2c68c0},
    };
    return palettes[static_cast<int>(terrain)];
}

Color relit(Color color, double light)
{
    return light > 0 ? color.lit(light) : color.shaded(-light);
}

/// Flat washes of three tones, as a brush lays them. `fray` roughens their edges.
Color washes(const Palette& palette, Vec p, double fray)
{
    const double swell = mottle(p, 330), patch = mottle(p, 150) + fray;
    Color color =
        swell > 0 ? mix(palette.mid, palette.light, swell * 0.9) : mix(palette.mid, palette.dark, -swell * 0.9);
    color = mix(color, palette.light, ramp(patch, 0.2, 0.25) * 0.42);
    return mix(color, palette.dark, ramp(patch, -0.24, -0.29) * 0.4);
}

Color turf(const Palette& palette, Vec p)
{
    const double blades = blotch({p.x + p.y * 0.2, p.y}, 3.2, 11);
    return relit(washes(palette, p, blades * 0.09), blades * 0.03);
}

Color paving(Color stone, Color joint, Vec p, double size)
{
    const Slab slab = slabAt(p, size);
    const double inset = slab.inset * size;
    const Color face = relit(stone, (slab.tone - 0.5) * 0.2 + slab.facing * ramp(inset, 6.5, 2) * 0.2);
    return mix(joint, face, ramp(inset, 0.6, 2.6));
}

Color cobblesAndLawns(const Palette& palette, Vec p)
{
    const double lawn = blotch({p.x + p.y * 0.4, p.y}, 270, 170) * 150 + 6;
    if (lawn > 5)
        return turf(palette, p).shaded(ramp(lawn, 13, 5) * 0.3);
    if (lawn > 0)
        return 0xd9cbbb;
    const Color stone = mix(0xa496a8, 0xc0a596, ramp(mottle(p, 210), -0.4, 0.4));
    return paving(stone, stone.shaded(0.28), p, 17).shaded(ramp(lawn, -5, 0) * 0.25);
}

Color bedrock(const Palette& palette, Vec p)
{
    const Color dust = washes(palette, p, blotch(p, 9, 4) * 0.04);
    const double bare = ramp(mottle(p, 190), -0.12, 0.12);
    return mix(relit(dust, blotch(p, 3, 2.2) * 0.035), paving(dust.lit(0.06), dust.shaded(0.45), p, 52), bare);
}

Color drifts(const Palette& palette, Vec p)
{
    const double outcrop = mottle(p, 240);
    if (outcrop > 0.36)
        return paving(0x8a8cb8, palette.dark, p, 38).shaded(ramp(mottle(p - Vec{3, 8}, 240), 0.38, 0.34) * 0.3);
    return mix(washes(palette, p, blotch(p, 40, 5) * 0.05), 0xffffff, speck(p.x / 2, p.y / 2) > 0.992 ? 0.9 : 0);
}

Color soil(Terrain terrain, Vec p)
{
    const Palette& palette = paletteOf(terrain);
    switch (terrain) {
    case Terrain::town: return cobblesAndLawns(palette, p);
    case Terrain::crags: return bedrock(palette, p);
    case Terrain::snowfield: return drifts(palette, p);
    default: return turf(palette, p);
    }
}

Color roadway(Terrain terrain, Vec p, double depth)
{
    const Color base = relit(paletteOf(terrain).road, mottle(p, 70) * 0.12);
    if (terrain == Terrain::meadow) {
        const Slab slab = slabAt(p, 15);
        const double pebble = slab.tone > 0.9 ? ramp(slab.inset, 0.3, 0.42) : 0;
        const Color dirt =
            mix(mix(base, 0xc99558, ramp(depth, 16, 0) * 0.6), 0xfbe6b4, ramp(blotch(p, 34, 9), 0.35, 0.5) * 0.35);
        return mix(dirt, relit(0xcfa878, slab.facing * 0.3), pebble);
    }
    if (terrain == Terrain::town && depth < 6)
        return depth > 4.6 ? base.shaded(0.3) : base.lit(0.5);
    const Color joint = terrain == Terrain::forest ? Color(0x5f8f9c) : base.shaded(0.22);
    return paving(base, joint, p, 27).shaded(ramp(depth, 12, 0) * 0.12);
}

Color withRoad(const Atlas& atlas, Terrain terrain, Vec p, Color ground)
{
    const double distance = atlas.road.at(p);
    if (distance > 44)
        return ground;
    const double rough = terrain == Terrain::town ? 0 : blotch(p, 31, 22) * 4.5 + blotch(p, 4, 8) * 1.8;
    const double edge = distance + rough;
    ground = mix(ground, paletteOf(terrain).light, terrain == Terrain::town ? 0 : ramp(edge, 38, 4) * 0.35);
    if (edge > 1)
        return terrain == Terrain::town ? ground.shaded(ramp(edge, 6, 1) * 0.3) : ground;
    const double overhang = ramp(atlas.road.at(p - Vec{2, 5}) + rough, -1.5, 1);
    return mix(ground, roadway(terrain, p, -edge).shaded(overhang * 0.25), ramp(edge, 1, -0.5));
}

Color waterAt(const Palette& palette, Vec p, double depth)
{
    Color color = mix(palette.shallows, palette.depths, ramp(depth + mottle(p, 60) * 12, -4, 46));
    const double ripple = blotch({p.x, p.y + std::sin(p.x * 0.11) * 1.8}, 30, 4.6);
    color = mix(color, 0xffffff, ramp(ripple, 0.66, 0.76) * 0.45);
    color = mix(color, palette.depths, ramp(ripple, -0.45, -0.6) * 0.3);
    const double lap = depth + blotch(p, 17, 9) * 2.4;
    return mix(color, 0xffffff, ramp(lap, 3.6, 2) * 0.7 + ramp(std::abs(lap - 10), 1.6, 0.4) * 0.22);
}

Color lavaAt(Vec p, double depth)
{
    const double heat = ramp(depth + mottle(p, 46) * 16, -4, 30);
    const Color melt = mix(mix(0xe23c1c, 0xff9422, heat), 0xffe668, ramp(blotch(p, 34, 8) * heat, 0.15, 0.5));
    const Slab slab = slabAt(p, 25);
    const double crust = slab.tone > 0.25 + heat * 0.62 ? ramp(slab.inset, 0.1, 0.34) : 0;
    return mix(melt, relit(0x6e2c38, slab.facing * 0.08), crust);
}

/// Sinks a bed into the ground, with its far bank in view. `fill` gives the colour at a distance from the shore.
Color sunken(const Field& bed, Terrain terrain, Vec p, Color ground, auto fill)
{
    const bool quay = terrain == Terrain::town;
    const auto shore = [&](Vec at) {
        return bed.at(at) + (quay ? 0 : blotch(at, 74, 52) * 9 + blotch(at, 19, 15) * 3);
    };
    if (bed.at(p) > 26)
        return ground;
    const double edge = shore(p);
    if (quay && edge < 13)
        ground = edge > 11.5 ? ground.shaded(0.3) : paving(0xe0d2c2, 0xa8968f, p, 22);
    else
        ground = mix(ground, paletteOf(terrain).light, ramp(edge, 9, 2) * 0.6);
    if (edge > 1)
        return ground;
    const double foot = shore(p - Vec{0, bankHeight});
    const Color rock = paletteOf(terrain).bank;
    const Color bank = paving(rock, rock.shaded(0.4), p, 16).shaded(ramp(edge, -8, 0) * 0.35);
    const Color surface = fill(-std::max(edge, foot)).shaded(ramp(foot, -18, 0) * 0.16);
    return mix(ground, mix(bank, surface, ramp(foot, 1, -0.5)), ramp(edge, 1, -0.5));
}

Color groundOf(const Atlas& atlas, Terrain terrain, Vec p)
{
    Color color = withRoad(atlas, terrain, p, soil(terrain, p));
    color = sunken(atlas.water, terrain, p, color, [&](double depth) { return waterAt(paletteOf(terrain), p, depth); });
    color = sunken(atlas.lava, terrain, p, color, [&](double depth) { return lavaAt(p, depth); });
    const double toLava = atlas.lava.at(p);
    return mix(color, ember, ramp(toLava, Field::reach, -20) * (toLava > 0 ? 0.42 : 0.42 * ramp(toLava, -25, 0)));
}

/// Neighbouring lands reach into each other in tongues and islands. Only the town ends sharply, behind its walls.
Color groundAt(const Atlas& atlas, Vec p)
{
    const Terrain plain = atlas.landAt(p.y).terrain;
    const double y = p.y + mottle(p, 170) * 230;
    const Terrain above = atlas.landAt(y - 5).terrain, below = atlas.landAt(y + 5).terrain;
    if (plain == Terrain::town || above == Terrain::town || below == Terrain::town)
        return groundOf(atlas, plain, p);
    const Color color = groundOf(atlas, above, p);
    if (above == below)
        return color;
    return mix(color, groundOf(atlas, below, p), ramp(y - atlas.landAt(y + 5).top, -5, 5));
}

} // namespace

Picture paintGround(const Atlas& atlas, Box view)
{
    const auto byte = [](double value) { return std::uint32_t(std::clamp(value, 0.0, 1.0) * 255 + 0.5); };
    Picture picture(view.width, view.height);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const Color color = groundAt(atlas, {double(view.x + x), double(view.y + y)});
            picture.at(x, y) = 0xff000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
        }
    return picture;
}

} // namespace bake::world
