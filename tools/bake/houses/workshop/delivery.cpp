/*
 * Turns a painted house into the files of one level, once it has passed the checks. The colours
 * are coarsened before the cutting, so the parts and the whole house come from the same pixels.
 * The faults found are gathered in one list and thrown as a single error before anything is
 * written. Then come the parts with their sheet and positions, the whole house, its seams and a
 * miniature. Rows of the painting count downward, while the description's y runs up from
 * Canvas::originY.
 */
#include "bake/houses/workshop/delivery.h"

#include "bake/core/sheet.h"

#include <fmt/format.h>

namespace bake::houses {
namespace {

constexpr int pictureWidth = 1536, pictureHeight = 2048, groundLine = 1570;
/// What the level screen leaves free, in the description's coordinates.
constexpr Bounds room{-488, -30, 488, 1240};
constexpr int smallestPartSide = 130, tallestPart = 700;

using Faults = std::vector<std::string>;

/// On painted surfaces five bits of each colour hardly differ from eight, and keep the packs small.
void coarsen(Picture& picture)
{
    // Each channel moves to the middle of its step of eight: 0xcf becomes 0xc8 and then 0xcc, so
    // no value shifts by more than 4. Pixels that are not fully opaque keep their exact value.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.alpha(x, y) == 255)
                picture.at(x, y) = (picture.at(x, y) & 0xfff8f8f8) | 0x040404;
}

void checkRoom(const Picture& picture, Faults& faults)
{
    const Box ink = picture.inkBox();
    // Rows count downward, so the top is originY less the first inked row, and the bottom is the
    // top less the height.
    const int left = ink.x - Canvas::originX, top = Canvas::originY - ink.y;
    const int right = left + ink.width, bottom = top - ink.height;
    if (left < room.left || right > room.right || bottom < room.bottom || top > room.top)
        faults.push_back(fmt::format("it covers x {} to {}, y {} to {}; there is room for x {} to {}, y {} to {}", left,
                                     right, bottom, top, room.left, room.right, room.bottom, room.top));
}

void checkPart(Box box, std::optional<Box> frame, const std::string& name, Faults& faults)
{
    const std::string size = fmt::format("part \"{}\" shows {} x {}", name, box.width, box.height);
    if (std::min(box.width, box.height) < smallestPartSide)
        faults.push_back(fmt::format("{}; a finger needs {} each way", size, smallestPartSide));
    if (box.height > tallestPart)
        faults.push_back(fmt::format("{}; it may be {} high", size, tallestPart));
    // The frame's top row must stay clear, so a frame of 270 x 420 takes a part of at most 270 x
    // 419.
    if (frame && (box.width > frame->width || box.height >= frame->height))
        faults.push_back(fmt::format("{}; its frame holds {} x {}", size, frame->width, frame->height - 1));
}

/// The part in the middle of a larger frame, whose top row stays clear.
Cutout framed(const Cutout& part, Box frame)
{
    // The offsets are relative to the part's own picture, and zero or negative because the frame
    // is the larger. For a part 300 high in a frame 420 high, y is -(121 / 2) = -60. The added 1
    // keeps a row clear on top even for a part 419 high, where y is -1.
    frame.x = -(frame.width - part.box.width) / 2;
    frame.y = -(frame.height - part.box.height + 1) / 2;
    return {{part.box.x + frame.x, part.box.y + frame.y, frame.width, frame.height}, part.picture.cropped(frame)};
}

/// The game's house picture, in the pixels of the painting.
Box viewOf(const Plot& plot)
{
    // Puts the description's y = 0 at row 1570 of the picture, and lower by the drop: with a drop
    // of 180 it lies at row 1750.
    return {Canvas::originX - pictureWidth / 2, Canvas::originY - groundLine - plot.drop(), pictureWidth,
            pictureHeight};
}

void writeParts(std::vector<Cutout> parts, const Plot& plot, const Output& output)
{
    const Box view = viewOf(plot);
    std::vector<SheetDrawing> drawings;
    std::string layout;
    for (Cutout& part : parts) {
        const int number = drawings.size() + 1;
        std::optional<Box> stored;
        if (const auto frame = plot.trimmedFrame(number)) {
            // Framing comes before the layout line, so that xy.txt gives the place and size of the
            // frame and not of the bare part.
            part = framed(part, *frame);
            stored = Box{0, 1, frame->width, frame->height - 1};
        }
        const std::string name = fmt::format("part{:02}", number);
        layout +=
            fmt::format("{},{},{},{}\n", part.box.x - view.x, part.box.y - view.y, part.box.width, part.box.height);
        // This must come before the picture is moved into the drawings.
        silhouette(part.picture, 0xffffff).save(plot.shipped(output, "parts/" + name + ".png"));
        drawings.push_back({name, std::move(part.picture), stored});
    }
    const Sheet sheet = packSheet(drawings);
    sheet.picture.save(plot.large(output, "aparts.png"));
    writeFile(plot.shipped(output, "aparts.json"), sheet.description);
    writeFile(plot.shipped(output, "xy.txt"), layout);
}

/// Leaves the top and the bottom clear for the level window's title and label.
Picture miniatureOf(const Picture& house)
{
    constexpr int side = 300, foot = 234;
    const Box ink = house.inkBox();
    // The tighter limit wins: ink of 976 x 1240 is scaled by 210 / 1240 to 165 x 210, which puts
    // its top left corner at 67, 24.
    const double scale = std::min(196.0 / ink.width, 210.0 / ink.height);
    const int width = std::lround(ink.width * scale), height = std::lround(ink.height * scale);

    Svg ground;
    ground.fill(Shape::ellipse({side / 2 + 4, foot - 4}, width * 0.62, 15),
                ground.radial({0.5, 0.5}, 0.5, {{0.55, plum.faded(0.35)}, {1, plum.faded(0)}}));
    Picture miniature = ground.render({0, 0, side, side});
    const Picture small = house.cropped(ink).resized(width, height), rim = silhouette(small, plum);
    const Vec corner{double((side - width) / 2), double(foot - height)};
    // Shrinking thins the outline, which must still lift the house off the map.
    for (int degrees = 0; degrees < 360; degrees += 60)
        miniature.draw(rim, corner.x + polar(1, degrees).x, corner.y + polar(1, degrees).y);
    miniature.draw(small, corner.x, corner.y);
    return miniature;
}

} // namespace

void check(const House& house, const std::vector<Cutout>& parts, const Plot& plot)
{
    Faults faults;
    if (std::ssize(parts) != plot.partCount())
        faults.push_back(fmt::format("it has {} parts ({}); its level needs {}", parts.size(),
                                     fmt::join(house.partNames, ", "), plot.partCount()));
    checkRoom(house.painting.picture, faults);
    // Plot counts parts from 1, the vectors from 0. There must be a name for each part, which
    // holds in deliver() because it cuts by the number of names.
    for (std::size_t i = 0; i < parts.size(); ++i)
        checkPart(parts[i].box, plot.trimmedFrame(i + 1), house.partNames[i], faults);
    if (!faults.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n    ")));
}

void deliver(House house, const Plot& plot, const Output& output)
{
    Picture& picture = house.painting.picture;
    coarsen(picture);
    auto parts = cutUp(house.painting, house.partNames.size());
    check(house, parts, plot);
    writeParts(std::move(parts), plot, output);
    picture.cropped(viewOf(plot)).save(plot.large(output, "house.png"));
    seams(house.painting).cropped(viewOf(plot)).save(plot.large(output, "setka.png"));
    miniatureOf(picture).save(plot.miniature(output));
}

} // namespace bake::houses
