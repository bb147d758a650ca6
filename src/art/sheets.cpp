/*
 * Reads sheet descriptions from JSON and checks them before use. `SheetLibrary::load` turns a
 * dotted name into a path, and `readSheet` parses the file through the layout, the frames and the
 * name index. Faults found on the way are thrown as plain exceptions, and `readSheet` turns them
 * into a `FileError` with the file's name. Code that gets a sheet can therefore rely on its frames
 * lying inside the picture and having exactly one name each.
 */
#include "art/sheets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace art {
namespace {

using Json = nlohmann::json;

void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::invalid_argument(fault);
}

int whole(const Json& number)
{
    // The bound also keeps later sums within an int: x + width is at most 131072. Negative numbers
    // and fractions fail the type test, which comes first.
    constexpr unsigned largest = 1 << 16;
    require(number.is_number_unsigned() && number <= largest, "a size, position or frame number is out of range");
    return number;
}

SheetFrame parseFrame(const Json& json)
{
    const auto field = [&](const char* name) { return whole(json.at(name)); };
    SheetFrame frame{field("x"), field("y"), field("width"), field("height")};
    // A trim is given whole or not at all. If one of the four fields is there, `at` throws for
    // each that is missing.
    if (json.contains("sourceX") || json.contains("sourceY") || json.contains("sourceWidth") ||
        json.contains("sourceHeight"))
        frame.trim = {field("sourceX"), field("sourceY"), field("sourceWidth"), field("sourceHeight")};
    return frame;
}

SheetLayout parseLayout(const Json& json)
{
    SheetLayout layout{.sheetContentWidth = whole(json.at("sheetContentWidth")),
                       .sheetContentHeight = whole(json.at("sheetContentHeight"))};
    for (const Json& entry : json.at("frames")) {
        const SheetFrame& frame = layout.frames.emplace_back(parseFrame(entry));
        // Edges may touch but not cross: in a sheet 64 wide, x 60 with width 4 passes and width 5
        // is refused.
        require(frame.width > 0 && frame.height > 0 && frame.x + frame.width <= layout.sheetContentWidth &&
                    frame.y + frame.height <= layout.sheetContentHeight,
                "a frame is empty or lies outside the sheet");
    }
    require(!layout.frames.empty(), "it has no frames");
    return layout;
}

ArtSheet parseSheet(const Json& json)
{
    ArtSheet sheet{.sheet = parseLayout(json.at("sheet"))};
    std::set<int> named;
    for (const auto& [name, entry] : json.at("frameIndex").items()) {
        const int number = whole(entry);
        require(number >= 1 && number <= std::ssize(sheet.sheet.frames), "a name belongs to no frame");
        require(named.insert(number).second, "a frame has two names");
        sheet.frameIndex[name] = number;
    }
    // Numbers are in range and unique by now, so equal counts mean that every frame has a name.
    // Three frames with names for 1 and 3 only are refused here.
    require(named.size() == sheet.sheet.frames.size(), "a frame has no name");
    return sheet;
}

ArtSheet readSheet(const Files& files, const FilePath& file)
{
    // Read outside the `try`, so that an error from reading keeps its own text and is not reported
    // as a bad description.
    const std::string text = files.read(file);
    try {
        return parseSheet(Json::parse(text));
    } catch (const std::exception& fault) {
        throw FileError(file, fmt::format("not a sheet description: {}", fault.what()));
    }
}

} // namespace

std::optional<int> ArtSheet::getFrameIndex(const std::string& name) const
{
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

ArtSheet& SheetLibrary::load(const std::string& dottedName)
{
    if (!loaded_.contains(dottedName)) {
        std::string path = dottedName;
        std::ranges::replace(path, '.', '/');
        // The sheet is read before anything is stored, so a failed load leaves no entry and the
        // next call tries again. References handed out earlier stay valid, as a map does not move
        // its entries.
        loaded_.emplace(dottedName, readSheet(files_, path + ".json"));
    }
    return loaded_.at(dottedName);
}

} // namespace art
