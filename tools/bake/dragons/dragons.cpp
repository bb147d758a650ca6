/*
 * Makes one job per dragon drawing. The job reads the poses and acts, renders each pose in use,
 * trims the frames to a common width and ships the sheet. Frames that share a pose also share
 * their pixels and their box, so the packer stores them once.
 */
#include "bake/core/sheet.h"
#include "bake/dragons/choreography.h"
#include "bake/families.h"

namespace bake {
namespace {

/// Frames of one width stack in columns, which wastes less of a tight sheet than ragged ones do.
void evenOutWidths(std::vector<SheetDrawing>& drawings)
{
    int widest = 0;
    for (const SheetDrawing& drawing : drawings)
        widest = std::max(widest, drawing.stored->width);
    for (SheetDrawing& drawing : drawings) {
        // A box that would pass the right edge moves left and still covers its ink. In a picture
        // 100 wide with widest 60, ink at 50 to 80 gets the box 40 to 100. This relies on all
        // pictures having the same width.
        drawing.stored->x = std::min(drawing.stored->x, drawing.picture.width() - widest);
        drawing.stored->width = widest;
    }
}

Sheet dragonSheet(const Figure& figure, const Choreography& choreography)
{
    std::map<std::string, Picture> pictures;
    std::vector<SheetDrawing> drawings;
    for (const auto& [name, pose] : choreography.frames) {
        if (!pictures.contains(pose))
            pictures[pose] = figure.posed(choreography.poses.at(pose));
        // The picture is copied, since later frames may use the pose again.
        drawings.push_back(trimmed(name, pictures[pose]));
    }
    evenOutWidths(drawings);
    return packSheet(drawings, choreography.sheetWidth, choreography.sheetHeight);
}

} // namespace

void addDragons(Jobs& jobs, const Sources& sources)
{
    const Path folder = sources.asset("dragons"), kit = folder / "kit.svg", commonPoses = folder / "kit.txt";
    for (const Path& drawing : filesBelow(folder, ".svg")) {
        if (drawing == kit)
            continue;
        const Path acts = Path(drawing).replace_extension(".txt");
        const std::string name = "image/dragons/" + drawing.stem().string();
        jobs.push_back({name, {drawing, acts, kit, commonPoses, sources.code("dragons")}, [=](const Output& out) {
                            Choreography choreography;
                            // The common poses come first, because the dragon's own file may build
                            // on them or replace them.
                            choreography.read(commonPoses);
                            choreography.read(acts);
                            dragonSheet(Figure(drawing, kit), choreography).ship(out, name);
                        }});
    }
}

} // namespace bake
