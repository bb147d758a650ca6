/*
 * Queues the jobs that bake the world's pictures: map tiles, backdrops, comic scenes and ruins.
 * addWorld() paints nothing itself; each job carries its inputs and a function that paints and
 * saves when the job runs. Every tile reads the whole map description and draws the part in its
 * own view, so a thing across a seam is drawn in both tiles.
 */
#include "bake/families.h"
#include "bake/world/earthworks.h"
#include "bake/world/ground.h"
#include "bake/world/ruins.h"
#include "bake/world/scene.h"
#include "bake/world/sowing.h"

#include <fmt/core.h>

namespace bake {
namespace {

using namespace world;

/// Counts the shadow and the glow as well.
bool reaches(const Placement& placement, Box view)
{
    // Things rise from their foot, so height counts on the upper side only. With a radius of 44
    // and a height of 240, a foot up to 324 below the view still counts.
    const double margin = placement.radius() + 40;
    return placement.foot.y + margin > view.y && placement.foot.y - placement.height() - margin < view.y + view.height;
}

/// Darkens the map's two sides, which draws the eye to the road.
void shadeSides(Svg& svg, Box view)
{
    svg.fill(Shape::rect(view.x, view.y, view.width, view.height),
             svg.linear({0, 0}, {1, 0},
                        {{0, plum.faded(0.24)}, {0.11, plum.faded(0)}, {0.87, plum.faded(0)}, {1, plum.faded(0.3)}}));
}

/// Tile 1 is the top one.
Picture paintTile(const Path& description, int number)
{
    const Atlas atlas(description);
    const Box view{0, (number - 1) * tileHeight, mapWidth, tileHeight};
    Svg svg;
    drawEarthworks(svg, atlas, view);
    for (const Placement& placement : furnish(atlas))
        if (reaches(placement, view))
            placement.draw(svg);
    shadeSides(svg, view);
    // The ground is the base, and the drawing with its shaded sides is laid over it, so the shade
    // darkens the ground too.
    Picture tile = paintGround(atlas, view);
    tile.draw(svg.render(view), 0, 0);
    return tile;
}

} // namespace

void addWorld(Jobs& jobs, const Sources& sources)
{
    const auto add = [&](const std::string& name, std::vector<Path> inputs, std::function<Picture()> paint) {
        // The ruins name no file, which makes the code their only input.
        inputs.push_back(sources.code("world"));
        // Captures by value, because name and paint are gone by the time the job runs.
        jobs.push_back({"world " + name, inputs, [=](const Output& out) { paint().save(out.resource(name)); }});
    };
    const auto addScene = [&](const std::string& name, const Path& file, int width, int height) {
        add(name, {file}, [=] { return paintScene(file, width, height); });
    };
    const Path map = sources.asset("world/map.txt");
    for (int number = 1; number <= tileCount; ++number)
        add(fmt::format("image/maps/map/{}.jpg", number), {map}, [=] { return paintTile(map, number); });
    for (const Path& file : filesBelow(sources.asset("world/backdrops"), ".txt"))
        addScene(fmt::format("image/{}.jpg", file.stem().string()), file, 900, 760);
    for (const Path& file : filesBelow(sources.asset("world/stories"), ".txt"))
        addScene(fmt::format("image/comix/{}.png", file.stem().string()), file, 832, 1280);
    // The game asks for these names, "dwaves" too; the spelling stays.
    for (const auto& [name, paint] :
         {std::pair{"village", &villageRuin}, {"town", &cityRuin}, {"dwaves", &dwarvenRuin}, {"elves", &elvenRuin}})
        add(fmt::format("image/houses/ruins/{}.png", name), {}, paint);
}

} // namespace bake
