/*
 * Builds the map by running a script whose commands add to the atlas's lists or paint its fields.
 * Houses and vias put their stops into one list, which becomes the route and the road once the
 * script has ended. Order in the script matters: lands are stacked from the bottom up, a sowing
 * belongs to the latest land, and the road visits its stops as written.
 */
#include "bake/world/atlas.h"

#include <algorithm>

namespace bake::world {
namespace {

/// The game gives the houses' positions in a square of this side, stretched over the map.
constexpr double houseFrame = 1234;
/// From a house's position to the middle of the ground it stands on.
constexpr Vec toClearing{0, 58};

Terrain readTerrain(Arguments& words)
{
    using enum Terrain;
    const Named<Terrain> terrains{
        {"meadow", meadow}, {"town", town}, {"crags", crags}, {"snowfield", snowfield}, {"forest", forest}};
    return lookUp(terrains, words.word(), "terrain");
}

Sowing readSowing(Arguments& words)
{
    using enum Habitat;
    const Named<Habitat> habitats{
        {"anywhere", anywhere}, {"edges", edges}, {"roadside", roadside}, {"garden", garden}, {"shore", shore},
        {"water", water},       {"air", air}};
    // Braces evaluate from left to right, which fixes the order of the words: prop, tries,
    // smallest, largest, habitat.
    return {propNamed(words.word()), int(words.number()), words.number(), words.number(),
            lookUp(habitats, words.word(), "habitat")};
}

/// Puts a bend into every long stretch, to the left and the right in turn.
std::vector<Vec> winding(const std::vector<Vec>& stops)
{
    std::vector<Vec> points;
    double side = 1;
    for (const Vec stop : stops) {
        // The first stop has nothing before it; the zero vector fails the test and no bend is
        // added.
        if (const Vec along = points.empty() ? Vec{} : stop - points.back(); along.length() > 400) {
            side = -side;
            // The midpoint, pushed sideways by 6% of the stretch: 30 pixels for one of 500.
            points.push_back(stop - along * 0.5 + Vec{-along.y, along.x} * (0.06 * side));
        }
        points.push_back(stop);
    }
    return points;
}

void addStream(Field& field, Arguments& words)
{
    const double width = words.number();
    field.addBand(courseThrough(words.points(), 10), width / 2);
}

void addOval(Field& field, Arguments& words)
{
    // Read on a line of its own, because the order in which a call's arguments are evaluated is
    // not fixed.
    const Vec centre = words.point();
    field.addOval(centre, words.point());
}

} // namespace

Atlas::Atlas(const Path& description)
{
    std::vector<Vec> stops;
    const auto addHouse = [&](Arguments& words) {
        const Vec position = words.point();
        // An x of 617 lands at 600, the middle of the map.
        houses.push_back({position.x * mapWidth / houseFrame, position.y * mapHeight / houseFrame});
        // The road runs past the front of the house, not through it, and the oval opens a clearing
        // there.
        stops.push_back(houses.back() + toClearing);
        road.addOval(stops.back() + Vec{0, 9}, {152, 66});
    };
    const auto addStops = [&](Arguments& words) {
        while (!words.done())
            stops.push_back(words.point());
    };
    const auto addLedge = [&](Arguments& words) {
        // `lip` comes first because designators must follow the order of the members, but its
        // points come last in the script. It is filled once the drop and the colors have been
        // read.
        ledges.push_back({.lip = {}, .drop = words.number(), .rock = words.color(), .cover = words.color()});
        ledges.back().lip = courseThrough(words.points(), 4);
    };
    const auto addSowing = [&](Arguments& words) {
        if (lands.empty())
            throw std::runtime_error("there is no land to sow yet");
        lands.back().sowings.push_back(readSowing(words));
    };
    Commands commands = placingCommands([&](Placement placement) { landmarks.push_back(placement); });
    commands.merge(Commands{
        {"land",
         [&](Arguments& words) {
             // The number is the land's top; its bottom is the top of the land before. Tops of
             // 15000 and then 14000 give lands from 15000 to 15620 and from 14000 to 15000.
             lands.push_back({readTerrain(words), words.number(), lands.empty() ? mapHeight : lands.back().top, {}});
         }},
        {"sow", addSowing},
        {"house", [&](Arguments& words) { addHouse(words), addStops(words); }},
        {"via", addStops},
        {"ledge", addLedge},
        {"square", [&](Arguments& words) { addOval(squares, words); }},
        {"river", [&](Arguments& words) { addStream(water, words); }},
        {"lake", [&](Arguments& words) { addOval(water, words); }},
        {"lava", [&](Arguments& words) { addStream(lava, words); }},
        {"lava-lake", [&](Arguments& words) { addOval(lava, words); }},
    });
    runScript(description, commands);
    if (lands.empty() || stops.size() < 2)
        throw std::runtime_error(description.string() + ": a map needs a land and a road");
    route = courseThrough(winding(stops), 7);
    road.addBand(route, 25);
}

const Land& Atlas::landAt(double y) const
{
    // The first land whose top is not below `y` holds it, provided that the tops decrease. The
    // last land is left out of the search and so catches whatever lies above the others, rather
    // than the result being `end()`.
    return *std::find_if(lands.begin(), lands.end() - 1, [=](const Land& land) { return y >= land.top; });
}

double Atlas::gardenDepth(Vec point) const
{
    const double fromSide = std::min(point.x, mapWidth - point.x);
    // A soft minimum, which rounds the gardens' corners.
    double nearness = 0;
    // Each room is the distance left after keeping a margin from the road, the water, the squares
    // or the map's sides.
    for (const double room : {road.at(point) - 15, water.at(point) - 30, squares.at(point), fromSide - 170})
        nearness += std::exp(-room / 7);
    // One room of 20 with the rest far off gives about 20; two of 20 give about 15. Below zero the
    // point is outside the gardens.
    return -7 * std::log(nearness);
}

} // namespace bake::world
