/// Which effects go on which sheet, and how their frames are named.

#include "bake/core/sheet.h"
#include "bake/effects/effects.h"
#include "bake/families.h"

#include <fmt/core.h>

namespace bake {
namespace {

using namespace effects;
using namespace std::placeholders;

struct Size {
    int width, height;
};

// One animation. `drawing` is the box about the origin in which each frame is drawn, so an effect
// must fit into it at its widest. `draw` takes the time from 0 to 1.
struct Run {
    std::string key;
    int frames;
    Size drawing;
    std::function<void(Svg&, double)> draw;
};

struct EffectSheet {
    std::string name;
    /// Without it the sheet is as small as it can be.
    std::optional<Size> size;
    std::vector<Run> runs;
};

std::vector<Run> finales()
{
    // `std::bind` fixes the height and the colours and leaves the drawing and the time open, so
    // that these effects have the same signature as the plain ones. The blinks of the eyes are set
    // at different points of their loops.
    return {{"crystal1", 10, {400, 400}, std::bind(crystalCluster, _1, _2, 300, 0xb45cff)},
            {"crystal2", 10, {220, 220}, std::bind(crystalCluster, _1, _2, 160, 0xff5c9a)},
            {"crystal3", 10, {340, 340}, std::bind(crystalCluster, _1, _2, 250, 0x38d0f0)},
            {"fairy1", 8, {190, 190}, std::bind(fairy, _1, _2, 0xff6cb0, 0xffd04a)},
            {"fairy2", 8, {190, 190}, std::bind(fairy, _1, _2, 0x4ac8ff, 0xf07a3a)},
            {"fairy3", 8, {190, 190}, std::bind(fairy, _1, _2, 0x8ae04a, 0x9a62d8)},
            {"elves_eyes1", 24, {170, 120}, std::bind(peepingEyes, _1, _2, 0xffe04a, 0.2)},
            {"elves_eyes2", 28, {170, 120}, std::bind(peepingEyes, _1, _2, 0x7af0ff, 0.5)},
            {"elves_eyes3", 22, {170, 120}, std::bind(peepingEyes, _1, _2, 0xb4ff5a, 0.8)},
            {"elves_eyes4", 30, {170, 120}, std::bind(peepingEyes, _1, _2, 0xff9ad8, 0.35)},
            {"elves_eyes5", 26, {170, 120}, std::bind(peepingEyes, _1, _2, 0xffb04a, 0.65)}};
}

// Lists what is on each sheet. The keys become the frame names, so within a sheet they must
// differ.
std::vector<EffectSheet> effectSheets()
{
    return {{"boom", Size{512, 512}, {{"boomel", 13, {160, 147}, superHit}}},
            {"brick", Size{1293, 207}, {{"brick", 7, {194, 203}, brickBreak}}},
            {"elements",
             Size{1164, 1024},
             {{"crystal", 11, {175, 220}, crystalBurst},
              {"fire", 10, {111, 208}, fireBurst},
              {"green", 11, {186, 187}, leafBurst},
              {"sun", 9, {250, 239}, sunBurst},
              {"water", 9, {139, 179}, waterBurst}}},
            {"wood_n_ice", Size{1291, 415}, {{"freeze", 7, {192, 208}, iceBreak}, {"wood", 7, {194, 203}, woodBreak}}},
            // "boom" comes first: the map sets the time of this sheet's first sequence when it shows one.
            {"gfx_1",
             std::nullopt,
             {{"boom", 14, {230, 220}, rebuilding},
              {"smell", 11, {160, 180}, stink},
              {"explosion", 5, {140, 140}, fireball},
              {"build_crash_small", 10, {250, 250}, crash},
              {"clouds_grey", 9, {220, 190}, vanishing},
              {"explosion1", 9, {200, 200}, blast},
              {"robot", 6, {220, 240}, robot}}},
            {"gfx_finals", std::nullopt, finales()}};
}

std::string frameName(const std::string& key, int index)
{
    // Frames of "brick" count from 0 and are padded to seven digits, the others count from 1: the
    // first ones are "brick/wall_0000000" and "fire/1".
    return key == "brick" ? fmt::format("brick/wall_{:07}", index) : fmt::format("{}/{}", key, index + 1);
}

Sheet bakeSheet(const EffectSheet& sheet)
{
    std::vector<SheetDrawing> drawings;
    for (const auto& [key, frames, size, draw] : sheet.runs) {
        for (int i = 0; i < frames; ++i) {
            // The last frame is at 1, so an effect that stops on it leaves nothing behind.
            Svg svg;
            // With 10 frames the times are 0.1, 0.2 and so on up to exactly 1, and 0 is never
            // drawn. For a loop that is no loss: its last frame looks as 0 would, and the first
            // one carries on from there.
            draw(svg, (i + 1.0) / frames);
            // Whole numbers: a height of 147 gives a top of -73, so the box reaches one unit
            // further down than up.
            const Box view{-size.width / 2, -size.height / 2, size.width, size.height};
            drawings.push_back(trimmed(frameName(key, i), svg.render(view)));
        }
    }
    // A sheet with a given size is packed into just that width and height.
    return sheet.size ? packSheet(drawings, sheet.size->width, sheet.size->height) : packSheet(drawings);
}

} // namespace

void addEffects(Jobs& jobs, const Sources& sources)
{
    for (const EffectSheet& sheet : effectSheets()) {
        const std::string name = "image/animation/" + sheet.name;
        // The job holds copies of `sheet` and `name`. References would not do, as the list of
        // sheets is a temporary that ends with this loop, while the job stays in `jobs`.
        jobs.push_back({name, {sources.code("effects")}, [=](const Output& out) { bakeSheet(sheet).ship(out, name); }});
    }
}

} // namespace bake
