/// The baked houses, read the way the game reads them: from the resources and from the zip packs.

#include "art/sheets.h"
#include "headless/host.h"
#include "stage/codecs.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zip.h>

#include <cstring>
#include <sstream>

namespace {

using namespace art;

std::filesystem::path packFile(int pack)
{
    return headless::buildFolder() / "host" / fmt::format("part{}.zip", pack);
}

std::optional<std::string> unzip(int pack, const std::string& name)
{
    // Opened read-only, so the archive is discarded instead of being written back. A pack that
    // can't be opened leaves a null pointer, for which the deleter doesn't run.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(packFile(pack).c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    zip_stat_t entry;
    if (!archive || zip_stat(archive.get(), name.c_str(), 0, &entry) != 0)
        return std::nullopt;
    // Declared after the archive and so closed before it.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive.get(), name.c_str(), 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    zip_fread(file.get(), bytes.data(), bytes.size());
    return bytes;
}

struct Slot {
    int x, y, width, height;
};

// The order of the lines gives the parts their numbers. A malformed line fails the test but still
// leaves a slot, with zeros for what wasn't read, so the parts after it keep their places.
std::vector<Slot> slotsOf(const std::string& layout)
{
    std::vector<Slot> slots;
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        Slot& slot = slots.emplace_back();
        EXPECT_EQ(std::sscanf(line.c_str(), "%d,%d,%d,%d", &slot.x, &slot.y, &slot.width, &slot.height), 4) << line;
    }
    return slots;
}

// Puts a trimmed frame back at its offset within the full drawing; an untrimmed frame is its own
// drawing. Rows are copied one at a time because sheet and drawing differ in width, with 4 bytes
// to a pixel.
Bitmap drawingOf(const SheetFrame& frame, const Bitmap& sheet)
{
    const auto trim = frame.trim.value_or(SheetFrame::Trim{0, 0, frame.width, frame.height});
    Bitmap drawing(trim.sourceWidth, trim.sourceHeight);
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(drawing.at(trim.sourceX, trim.sourceY + y), sheet.at(frame.x, frame.y + y), 4 * frame.width);
    return drawing;
}

// Visits bytes 3, 7, 11 and so on, the alpha of each pixel, and counts a pixel as inside from 128
// up. Both pictures must have the same size, since one index serves both.
int pixelsOffOutline(const Bitmap& part, const Bitmap& outline)
{
    int count = 0;
    for (std::size_t alpha = 3; alpha < part.pixels.size(); alpha += 4)
        count += (part.pixels[alpha] >= 128) != (outline.pixels[alpha] >= 128);
    return count;
}

/// Lays a part down, and counts the pixels where the order of laying would show: parts may share only equal,
/// opaque pixels.
int lay(const Bitmap& part, Slot slot, Bitmap& house)
{
    int clashes = 0;
    for (int y = 0; y < slot.height; ++y)
        for (int x = 0; x < slot.width; ++x) {
            const std::uint8_t* from = part.at(x, y);
            std::uint8_t* to = house.at(slot.x + x, slot.y + y);
            if (from[3] == 0)
                continue;
            // Two opaque pixels of one colour pass. An opaque pixel over one of alpha 200 clashes
            // because the bytes differ, and a translucent one clashes even with its equal, since
            // blending would change it.
            clashes += to[3] > 0 && (from[3] < 255 || std::memcmp(from, to, 4) != 0);
            std::memcpy(to, from, 4);
        }
    return clashes;
}

struct Houses : testing::TestWithParam<int> {
    const HouseId house = HouseId::ofLevel(GetParam());
    headless::MemoryFiles files{headless::buildFolder() / "resources"};

    /// Throws unless the file is where the game looks for it. `pack` is the one that brings it if it is fetched.
    Bitmap picture(const FilePath& file, int pack = 0)
    {
        const bool shipped = file.folder == Folder::resources;
        // The name from "houses/" on is the path inside a pack, and also the path below "image/"
        // among the resources.
        const std::string bare = file.name.substr(file.name.find("houses/"));
        EXPECT_EQ(files.exists("image/" + bare), shipped) << bare;
        // A picture must be in one place only: a shipped one in none of the packs, a fetched one
        // in its own pack and no other. A second copy would fail here.
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(unzip(other, bare).has_value(), !shipped && other == pack) << bare << " in pack " << other;
        return decodePicture(shipped ? files.read(file) : unzip(pack, bare).value()).value();
    }
    // Pack 1 is the one named for miniatures, so the packs of large pictures begin at 2, for the
    // location whose value is 0.
    Bitmap large(const std::string& name) { return picture(house.picture(name), static_cast<int>(house.loc) + 2); }
};

auto sized(int width, int height)
{
    return testing::AllOf(testing::Field(&Bitmap::width, width), testing::Field(&Bitmap::height, height));
}

TEST_P(Houses, PartsAgreeWithTheirFilesAndAddUpToTheHouse)
{
    const Bitmap whole = large("house.png"), sheet = large("aparts.png");
    ASSERT_THAT(whole, sized(1536, 2048));
    EXPECT_THAT(large("setka.png"), sized(1536, 2048));
    EXPECT_THAT(picture(house.miniature(), 1), sized(300, 300));

    SheetLibrary library(files);
    const ArtSheet& description = library.load(fmt::format("image.houses.{}.{}.aparts", nameOf(house.loc), house.lvl));
    const std::vector<Slot> slots = slotsOf(files.read(house.resource("xy.txt")));
    // The loop below indexes the frames by the number of slots, so a mismatch has to stop the test
    // here.
    ASSERT_EQ(description.sheet.frames.size(), slots.size());
    ASSERT_THAT(sheet, sized(description.sheet.sheetContentWidth, description.sheet.sheetContentHeight));

    Bitmap rebuilt(whole.width, whole.height);
    // Parts are named and indexed from 1 but stored from 0: "part01" is slot 0 and frame 0.
    for (int number = 1; number <= std::ssize(slots); ++number) {
        const std::string name = fmt::format("part{:02}", number);
        SCOPED_TRACE(name);
        const Slot slot = slots[number - 1];
        const SheetFrame& frame = description.sheet.frames[number - 1];
        EXPECT_EQ(description.getFrameIndex(name), number);
        // Trimming is expected for part09 of these two houses alone; a trim on another part, or
        // its loss here, fails.
        EXPECT_EQ(frame.trim.has_value(), number == 9 && (house.text() == "c13" || house.text() == "e15"));
        EXPECT_GE(std::min(slot.width, slot.height), 130) << "too small for a finger";

        const Bitmap part = drawingOf(frame, sheet), outline = picture(house.resource("parts/" + name + ".png"));
        // Both sizes are settled before the pixel helpers run, because they index one picture by
        // the measures of the other.
        ASSERT_THAT(part, sized(slot.width, slot.height));
        ASSERT_THAT(outline, sized(slot.width, slot.height));
        EXPECT_EQ(pixelsOffOutline(part, outline), 0);
        // The rebuilt picture is kept from part to part, so each part is checked against all those
        // laid before it.
        EXPECT_EQ(lay(part, slot, rebuilt), 0);
    }
    // The count of clashes tells only of overlaps; this comparison also catches a pixel that no
    // part brings or that has the wrong colour.
    EXPECT_TRUE(rebuilt.pixels == whole.pixels) << "the parts do not add up to the house";
}

// The end of a Range is excluded, hence the added 1. Each case is named by its house, such as
// "c13", so a failure tells which one to look at.
INSTANTIATE_TEST_SUITE_P(All, Houses, testing::Range(1, levelCount + 1),
                         [](const auto& level) { return HouseId::ofLevel(level.param).text(); });

TEST(Packs, AreSmallEnoughToFetch)
{
    // The size query throws when a pack is missing, so an absent file doesn't pass as a small one.
    for (int pack = 1; pack <= 5; ++pack)
        EXPECT_LT(file_size(packFile(pack)), 30'000'000U) << pack;
}

} // namespace
