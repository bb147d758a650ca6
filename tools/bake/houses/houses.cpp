/*
 * Adds one painting job for each house file that exists, listing the house file and the code
 * behind it beside the work itself.
 */
#include "bake/families.h"
#include "bake/houses/kit/kits.h"
#include "bake/houses/workshop/delivery.h"

namespace bake {

void addHouses(Jobs& jobs, const Sources& sources)
{
    using namespace houses;
    for (const Location location : locations) {
        const auto kit = std::make_shared<Kit>(kitFor(location));
        for (int number = 1; number <= housesPerLocation; ++number) {
            const Plot plot{location, number};
            const std::string name = plot.folder() + ".house";
            const Path file = sources.asset(name);
            if (!exists(file))
                continue;
            // The capture copies the file, plot and shared pointer, so the job can run after these
            // loops and keeps its location's kit alive.
            jobs.push_back({name,
                            {file, sources.code("houses/workshop"), sources.code("houses/kit"),
                             sources.code("houses/" + nameOf(location))},
                            [=](const Output& output) { deliver(paintHouse(file, *kit), plot, output); }});
        }
    }
}

} // namespace bake
