/*
 * Paints every description on a thread of its own and lays the results out on one sheet of sky and
 * grass. A runtime error in one house is printed and leaves the others standing, because each
 * house hands back a fixed number of pictures, blank ones if need be. The pictures are gathered in
 * the order of the descriptions, whichever thread ends first.
 */
#include "bake/houses/preview.h"

#include "bake/houses/kit/kits.h"
#include "bake/houses/workshop/delivery.h"

#include <fmt/core.h>

#include <future>

namespace bake::houses {
namespace {

Plot plotOf(const Path& file)
{
    // Tries every plot there is and compares the end of the full path, so a relative file name
    // works too.
    for (const Location location : locations)
        for (int number = 1; number <= housesPerLocation; ++number)
            if (const Plot plot{location, number}; absolute(file).string().ends_with(plot.folder() + ".house"))
                return plot;
    throw std::runtime_error("a description is named like houses/village/3.house");
}

Picture drawnApart(const std::vector<Cutout>& parts)
{
    constexpr double shrink = 0.7;
    Picture picture(Canvas::width, Canvas::height);
    // Each part shrinks toward the middle of its own box, which opens gaps between neighbours. A
    // box 100 wide at x 200 is drawn from 215 to 285.
    for (const auto& [box, part] : parts)
        picture.draw(part, box.x + box.width * (1 - shrink) / 2, box.y + box.height * (1 - shrink) / 2, shrink);
    return picture;
}

std::vector<Picture> viewsOf(const Path& file, bool withParts)
{
    std::vector<Picture> views;
    try {
        const Plot plot = plotOf(file);
        const House house = paintHouse(file, kitFor(plot.location));
        const auto parts = cutUp(house.painting, house.partNames.size());
        views.push_back(house.painting.picture);
        if (withParts)
            views.push_back(drawnApart(parts));
        // The check comes last because it may throw: by then the pictures are stored, so a refused
        // house still shows.
        check(house, parts, plot);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", file.filename().string(), error.what());
    }
    // Fills up only what an error kept from being added, so that later houses keep their places.
    views.resize(withParts ? 2 : 1, Picture(1, 1));
    return views;
}

} // namespace

Picture preview(const std::vector<Path>& descriptions, const PreviewLayout& layout)
{
    std::vector<std::future<std::vector<Picture>>> pending;
    for (const Path& file : descriptions)
        pending.push_back(std::async(std::launch::async, viewsOf, file, layout.parts));
    std::vector<Picture> views;
    for (auto& house : pending)
        std::ranges::move(house.get(), std::back_inserter(views));

    // Rounds up: five pictures in four columns need two rows.
    const int count = views.size(), columns = std::min(layout.columns, count), rows = (count + columns - 1) / columns;
    const int width = Canvas::width * layout.scale, height = Canvas::height * layout.scale;
    Svg ground;
    for (int row = 0; row < rows; ++row) {
        const double horizon = row * height + (Canvas::originY - 120) * layout.scale;
        ground.fill(Shape::rect(0, row * height, columns * width, height), ground.vertical(0x55aaee, 0xcdeaf0));
        // The grass is a full tile high and runs into the next row, whose sky then covers it. The
        // rows must therefore be painted from the top down.
        ground.fill(Shape::rect(0, horizon, columns * width, height), Color(0x86c64c));
    }
    Picture sheet = ground.render({0, 0, columns * width, rows * height});
    for (int i = 0; i < count; ++i)
        sheet.draw(views[i], i % columns * width, i / columns * height, layout.scale);
    return sheet;
}

} // namespace bake::houses
