#include "bake/world/atlas.h"

#include "bake/world/noise.h"

namespace bake::world {
namespace {

/// The game gives the houses' positions in a square of this side, stretched over the map.
constexpr double houseFrame = 1234;
/// From a house's position to the middle of the ground it stands on.
constexpr Vec toClearing{0, 58};

template <class T>
T choose(const std::string& word, const std::map<std::string, T>& choices)
{
    const auto found = choices.find(word);
    if (found == choices.end())
        throw std::runtime_error("\"" + word + "\" is not one of the choices here");
    return found->second;
}

Terrain readTerrain(Words& words)
{
    using enum Terrain;
    return choose<Terrain>(
        words.word(),
        {{"meadow", meadow}, {"town", town}, {"crags", crags}, {"snowfield", snowfield}, {"forest", forest}});
}

Sowing readSowing(Words& words)
{
    using enum Habitat;
    return {propNamed(words.word()), int(words.number()), words.number(), words.number(),
            choose<Habitat>(words.word(), {{"anywhere", anywhere},
                                           {"edges", edges},
                                           {"roadside", roadside},
                                           {"garden", garden},
                                           {"shore", shore},
                                           {"water", water},
                                           {"air", air}})};
}

/// Puts a bend into every long stretch, to the left and the right in turn.
std::vector<Vec> winding(const std::vector<Vec>& stops)
{
    std::vector<Vec> points;
    double side = 1;
    for (const Vec stop : stops) {
        if (const Vec along = points.empty() ? Vec{} : stop - points.back(); along.length() > 400) {
            side = -side;
            points.push_back(stop - along * 0.5 + Vec{-along.y, along.x} * (0.06 * side));
        }
        points.push_back(stop);
    }
    return points;
}

void addStream(Field& field, Words& words)
{
    const double width = words.number();
    field.addBand(courseThrough(words.points(), 10), width / 2);
}

void addOval(Field& field, Words& words)
{
    const Vec centre = words.point();
    field.addOval(centre, words.point());
}

} // namespace

Atlas::Atlas(const Path& description)
{
    std::vector<Vec> stops;
    const auto addHouse = [&](Words& words) {
        const Vec position = words.point();
        houses.push_back({position.x * mapWidth / houseFrame, position.y * mapHeight / houseFrame});
        stops.push_back(houses.back() + toClearing);
        road.addOval(stops.back() + Vec{0, 9}, {152, 66});
    };
    const auto addStops = [&](Words& words) {
        while (!words.done())
            stops.push_back(words.point());
    };
    const auto addLedge = [&](Words& words) {
        ledges.push_back({.lip = {}, .drop = words.number(), .rock = words.color(), .cover = words.color()});
        ledges.back().lip = courseThrough(words.points(), 4);
    };
    const auto addSowing = [&](Words& words) {
        if (lands.empty())
            throw std::runtime_error("there is no land to sow yet");
        lands.back().sowings.push_back(readSowing(words));
    };
    Commands commands = placingCommands([&](Placement placement) { landmarks.push_back(placement); });
    commands.merge(Commands{
        {"land",
         [&](Words& words) {
             lands.push_back({readTerrain(words), words.number(), lands.empty() ? mapHeight : lands.back().top, {}});
         }},
        {"sow", addSowing},
        {"house", [&](Words& words) { addHouse(words), addStops(words); }},
        {"via", addStops},
        {"ledge", addLedge},
        {"square", [&](Words& words) { addOval(squares, words); }},
        {"river", [&](Words& words) { addStream(water, words); }},
        {"lake", [&](Words& words) { addOval(water, words); }},
        {"lava", [&](Words& words) { addStream(lava, words); }},
        {"lava-lake", [&](Words& words) { addOval(lava, words); }},
    });
    runScript(description, commands);
    if (lands.empty() || stops.size() < 2)
        throw std::runtime_error(description.string() + ": a map needs a land and a road");
    route = courseThrough(winding(stops), 7);
    road.addBand(route, 25);
}

const Land& Atlas::landAt(double y) const
{
    return *std::find_if(lands.begin(), lands.end() - 1, [=](const Land& land) { return y >= land.top; });
}

double Atlas::gardenDepth(Vec point) const
{
    const double fromSide = std::min(point.x, mapWidth - point.x);
    // A soft minimum, which rounds the gardens' corners.
    double nearness = 0;
    for (const double room : {road.at(point) - 15, water.at(point) - 30, squares.at(point), fromSide - 170})
        nearness += std::exp(-room / 7);
    return -7 * std::log(nearness);
}

} // namespace bake::world
