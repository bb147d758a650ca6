/*
 * A Packer is built from the drawings and keeps one copy of each distinct picture. Its arrange()
 * then gives every copy a position, and sheet() paints the copies and writes the JSON from those
 * positions. The positions live in the Packer and each arrange() overwrites them, so the call
 * before sheet() must be a successful one. One packSheet is told the sheet's size; the other tries
 * many widths and keeps the one with the smallest area.
 */
#include "bake/core/sheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

/// Clear pixels around each frame, so that filtering does not pick up its neighbours.
constexpr int gap = 2;
constexpr int largestSide = 4096;

class Packer {
public:
    explicit Packer(const std::vector<SheetDrawing>& drawings) : drawings_(drawings)
    {
        for (const SheetDrawing& drawing : drawings) {
            Picture stored = drawing.stored ? drawing.picture.cropped(*drawing.stored) : drawing.picture;
            const auto same = std::ranges::find(pictures_, stored);
            // When no equal picture is found, this distance is the index that the push_back below
            // will fill. Drawings A, B, A give slotOf_ 0, 1, 0 and two slots.
            slotOf_.push_back(same - pictures_.begin());
            if (same == pictures_.end()) {
                // A slot includes the gap on its left and top only: a 30 x 20 picture takes 32 x
                // 22 and is drawn at (2, 2) within it.
                slots_.push_back({.w = stored.width() + gap, .h = stored.height() + gap});
                pictures_.push_back(std::move(stored));
            }
        }
    }

    /// Arranges the frames and gives the box they take up, or nothing when they do not fit.
    std::optional<Box> arrange(int width, int height)
    {
        std::vector<stbrp_node> nodes(width);
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            stbrp_context context;
            // The strip held back here is the gap at the sheet's right and bottom edges, which
            // `used` adds again below. A lone 30 x 20 picture thus uses 34 x 24.
            stbrp_init_target(&context, width - gap, height - gap, nodes.data(), width);
            stbrp_setup_heuristic(&context, heuristic);
            // Packing rewrites x and y but leaves the slots in their order, so slotOf_ stays
            // valid. A failed try leaves no usable positions.
            if (!stbrp_pack_rects(&context, slots_.data(), std::ssize(slots_)))
                continue;
            Box used;
            for (const stbrp_rect& slot : slots_) {
                used.width = std::max(used.width, slot.x + slot.w + gap);
                used.height = std::max(used.height, slot.y + slot.h + gap);
            }
            return used;
        }
        return std::nullopt;
    }

    Sheet sheet(int width, int height) const
    {
        Picture picture(width, height);
        for (std::size_t i = 0; i < slots_.size(); ++i)
            picture.draw(pictures_[i], slots_[i].x + gap, slots_[i].y + gap);

        nlohmann::ordered_json frames, frameIndex;
        for (std::size_t i = 0; i < drawings_.size(); ++i) {
            frames.push_back(describe(drawings_[i], slots_[slotOf_[i]]));
            frameIndex[drawings_[i].name] = i + 1;
        }
        const nlohmann::ordered_json description{
            {"sheet", {{"frames", frames}, {"sheetContentWidth", width}, {"sheetContentHeight", height}}},
            {"frameIndex", frameIndex}};
        return {std::move(picture), description.dump(1) + "\n"};
    }

private:
    static nlohmann::ordered_json describe(const SheetDrawing& drawing, const stbrp_rect& slot)
    {
        nlohmann::ordered_json frame{
            {"x", slot.x + gap}, {"y", slot.y + gap}, {"width", slot.w - gap}, {"height", slot.h - gap}};
        if (drawing.stored) {
            frame["sourceX"] = drawing.stored->x;
            frame["sourceY"] = drawing.stored->y;
            frame["sourceWidth"] = drawing.picture.width();
            frame["sourceHeight"] = drawing.picture.height();
        }
        return frame;
    }

    // Held by reference, so the caller's vector must outlive the Packer.
    const std::vector<SheetDrawing>& drawings_;
    std::vector<Picture> pictures_;
    std::vector<stbrp_rect> slots_;
    std::vector<std::size_t> slotOf_;
};

} // namespace

void Sheet::ship(const Output& output, const std::string& name) const
{
    picture.save(output.resource(name + ".png"));
    writeFile(output.resource(name + ".json"), description);
}

SheetDrawing trimmed(std::string name, Picture picture)
{
    // The box has to be taken before the picture is moved from. A wholly clear drawing keeps one
    // pixel, so that it still has a frame.
    const Box ink = picture.inkBox();
    return {std::move(name), std::move(picture), ink.empty() ? Box{0, 0, 1, 1} : ink};
}

Sheet packSheet(const std::vector<SheetDrawing>& drawings, int width, int height)
{
    Packer packer(drawings);
    if (!packer.arrange(width, height))
        throw std::runtime_error(fmt::format("the frames do not fit a sheet of {} x {}", width, height));
    return packer.sheet(width, height);
}

Sheet packSheet(const std::vector<SheetDrawing>& drawings)
{
    Packer packer(drawings);
    int bestWidth = 0, bestArea = 0;
    for (int width = 256; width <= largestSide; width += 32) {
        const auto used = packer.arrange(width, std::min(2 * width, largestSide));
        // The strict comparison keeps the narrower width when two areas are equal.
        if (used && (bestWidth == 0 || used->width * used->height < bestArea)) {
            bestWidth = width;
            bestArea = used->width * used->height;
        }
    }
    if (bestWidth == 0)
        throw std::runtime_error("the frames do not fit the largest sheet");
    // The slots still hold the last width tried, so the best one is arranged again. The sheet then
    // takes the size of the used box, not of the trial.
    const Box used = *packer.arrange(bestWidth, std::min(2 * bestWidth, largestSide));
    return packer.sheet(used.width, used.height);
}

} // namespace bake
