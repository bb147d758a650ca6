/*
 * Tests sheet descriptions as SheetLibrary loads them, then the sequences that cutActs and
 * cutEffects make out of their frame names. Loaded sheets are held against the bakedSheets table
 * or against small descriptions written into host.files.replaced. The cutting tests need no files:
 * sheetOf numbers the names in the order given, and told turns the result into lines that compare
 * easily. Throughout, the frame index counts from 1 while the list of frames counts from 0.
 */
#include "art/sequences.h"
#include "headless/host.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace art;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Consecutive frames that share a name pattern and a drawing size: "fire/{}" with count 10 and
// first number 1 stands for fire/1 to fire/10.
struct FrameRun {
    /// Given the drawing's number.
    std::string pattern;
    int count;
    Vec drawing;
    int firstNumber = 0;
};

// The runs stand in the order of the frames on the sheet, and together they must account for all
// of them.
struct BakedSheet {
    std::string folder, name;
    Vec size;
    std::vector<FrameRun> runs;
};

/// The counts are those of "Angry" and of each face.
std::vector<FrameRun> acts(int angry, int faces, int faceFrames, const std::string& number = "{:03}")
{
    const Vec drawing{206, 206};
    // Angry is numbered with three digits whatever the other acts use: on the ice dragon,
    // Angry/PNG/000 stands beside Atack_1/PNG/00.
    std::vector<FrameRun> runs{{"Angry/PNG/{:03}", angry, drawing},
                               {"Atack_1/PNG/" + number, 5, drawing},
                               {"Flyght/PNG/" + number, 3, drawing}};
    // The number pattern goes in as plain text, so its braces survive for the later formatting:
    // face 2 may give "Mimika/Mimika_2/PNG/{:02}".
    for (int face = 1; face <= faces; ++face)
        runs.push_back({fmt::format("Mimika/Mimika_{}/PNG/{}", face, number), faceFrames, drawing});
    return runs;
}

const BakedSheet bakedSheets[] = {
    {"animation", "boom", {512, 512}, {{"boomel/{}", 13, {160, 147}, 1}}},
    {"animation", "brick", {1293, 207}, {{"brick/wall_{:07}", 7, {194, 203}}}},
    {"animation",
     "elements",
     {1164, 1024},
     {{"crystal/{}", 11, {175, 220}, 1},
      {"fire/{}", 10, {111, 208}, 1},
      {"green/{}", 11, {186, 187}, 1},
      {"sun/{}", 9, {250, 239}, 1},
      {"water/{}", 9, {139, 179}, 1}}},
    {"animation", "wood_n_ice", {1291, 415}, {{"freeze/{}", 7, {192, 208}, 1}, {"wood/{}", 7, {194, 203}, 1}}},
    {"dragons", "dragon_red", {493, 493}, acts(8, 3, 5)},
    {"dragons", "dragon_ice", {562, 562}, acts(15, 2, 7, "{:02}")},
    {"dragons", "dragon_stone", {418, 418}, acts(7, 2, 5)},
    {"dragons", "dragon_black", {637, 637}, acts(12, 3, 5)},
    {"dragons",
     "dragon_blue",
     {445, 409},
     {{"Angry/PNG/a{:03}", 5, {248, 248}},
      {"Flyght/PNG/f{:03}", 3, {248, 248}},
      {"Mimika/Mimika_1/PNG/m{:03}", 5, {248, 248}},
      {"Atack_1/PNG/t{:03}", 5, {248, 248}}}},
};

struct Sheets : testing::Test {
    // Must be declared before the library, which is built from its files.
    headless::Host host;
    SheetLibrary library{host.files};
};

TEST_F(Sheets, BakedOnesHaveTheirNamesRunsAndSizes)
{
    for (const auto& [folder, name, size, runs] : bakedSheets) {
        SCOPED_TRACE(name);
        const ArtSheet& sheet = library.load(fmt::format("image.{}.{}", folder, name));
        EXPECT_EQ(host.stage.pictures().sizeOf(fmt::format("image/{}/{}.png", folder, name)), size);
        EXPECT_EQ(Vec(sheet.sheet.sheetContentWidth, sheet.sheet.sheetContentHeight), size);
        // Runs on across the runs: on the elements sheet crystal takes 1 to 11, fire 12 to 21 and
        // green starts at 22.
        int number = 0;
        for (const FrameRun& run : runs)
            for (int i = 0; i < run.count; ++i) {
                const std::string frame = fmt::format(fmt::runtime(run.pattern), run.firstNumber + i);
                // Stops at the first wrong number, because the next check uses the number to pick
                // a frame.
                ASSERT_EQ(sheet.getFrameIndex(frame), ++number) << frame;
                EXPECT_EQ(sheet.sheet.frames[number - 1].drawingSize(), run.drawing) << frame;
            }
        // Catches frames on the sheet that no run accounts for.
        EXPECT_EQ(std::ssize(sheet.sheet.frames), number);
    }
}

TEST_F(Sheets, ASecondLoadGivesTheSameRecord)
{
    // The name is written into the library's own record; if the second load read the file anew,
    // the change would be lost.
    library.load("image.animation.boom").getSheet().frames[0].name = "written";
    const ArtSheet& again = library.load("image.animation.boom");
    EXPECT_EQ(again.sheet.frames[0].name, "written");
    // The run ends at boomel/13, and an unknown name gives an empty result instead of an error.
    EXPECT_EQ(again.getFrameIndex("boomel/14"), std::nullopt);
}

TEST_F(Sheets, AMissingOrDamagedDescriptionNamesItsFile)
{
    const auto description = [](std::string_view frame, std::string_view index) {
        // Doubled braces come out as single ones; the three plain pairs take the rest of the frame
        // and the index. The frame is 4 wide on a sheet of 9, so x may be at most 5.
        return fmt::format(R"({{"sheet": {{"sheetContentWidth": 9, "sheetContentHeight": 9,
                               "frames": [{{"y": 0, "width": 4, "height": 4, {}}}]}}, "frameIndex": {{{}}}}})",
                           frame, index);
    };
    // In order: a missing file, text cut short, a list instead of an object, a frame past the
    // right edge (6 + 4 > 9), a negative place, a number given as text, a lone trim field, an
    // index beyond the only frame, two names for one frame, and a frame without a name.
    const std::optional<std::string> faulty[] = {std::nullopt,
                                                 R"({"sheet": {"fra)",
                                                 "[]",
                                                 description(R"("x": 6)", R"("a": 1)"),
                                                 description(R"("x": -1)", R"("a": 1)"),
                                                 description(R"("x": "5")", R"("a": 1)"),
                                                 description(R"("x": 5, "sourceY": 1)", R"("a": 1)"),
                                                 description(R"("x": 5)", R"("a": 2)"),
                                                 description(R"("x": 5)", R"("a": 1, "b": 1)"),
                                                 description(R"("x": 5)", "")};
    for (const auto& text : faulty) {
        host.files.replaced["some/sheet.json"] = text;
        EXPECT_THAT([&] { library.load("some.sheet"); }, ThrowsMessage<FileError>(HasSubstr("some/sheet.json")))
            << text.value_or("missing");
    }
    // The same name loads once its text is sound, so the ten failures before it left nothing
    // behind in the library.
    host.files.replaced["some/sheet.json"] = description(R"("x": 5)", R"("a": 1)");
    EXPECT_EQ(library.load("some.sheet").sheet.frames.at(0).drawingSize(), Vec(4, 4));
}

ArtSheet sheetOf(const std::vector<std::string>& names)
{
    ArtSheet sheet{SheetLayout::grid(1, 1, names.size(), 1)};
    for (int i = 0; i < std::ssize(names); ++i)
        sheet.frameIndex[names[i]] = i + 1;
    return sheet;
}

/// Each as "name start count milliseconds loops".
std::vector<std::string> told(const std::vector<Sequence>& sequences)
{
    std::vector<std::string> lines;
    // Dividing by 1 ms gives a plain number of milliseconds, rounded to a whole one for the
    // comparison.
    for (const auto& [name, start, count, time, loopCount] : sequences)
        lines.push_back(fmt::format("{} {} {} {} {}", name, start, count, std::lround(time / 1ms), loopCount));
    return lines;
}

TEST(Cutting, ActsAreNamedByTheThirdPartFromTheEnd)
{
    // Either slash separates and empty parts are skipped, so the first two names both belong to
    // Flyght. "PNG/000" has only two parts and no act; it breaks the run, and frame 4 starts a
    // second Flyght.
    ArtSheet sheet = sheetOf({"Flyght/PNG/9", "/Flyght\\PNG//10/", "PNG/000", "Flyght/PNG/11", "Face/_Eye_2/PNG/0",
                              "Eye/PNG/0", "EyeMouth/PNG/0"});
    // A frame lasts 70 ms, but 210 ms in the acts _Eye_2 and Eye. EyeMouth merely begins with the
    // same letters and keeps to 70.
    EXPECT_THAT(told(cutActs(sheet)), ElementsAre("Flyght 1 2 140 0", "Flyght 4 1 70 0", "_Eye_2 5 1 210 1",
                                                  "Eye 6 1 210 1", "EyeMouth 7 1 70 1"));
    // Cutting also writes the indexed names onto the frames, even onto one that belongs to no act.
    EXPECT_EQ(sheet.getSheet().frames[2].name, "PNG/000");
}

TEST(Cutting, EffectsAreNamedByTheFirstPartLessTheSheetsName)
{
    ArtSheet sheet = sheetOf({"fx_puff/1", "puff/2", "pufffx_3", "fx_/1", "/", "robot/1"});
    // Frames 1 to 3 join as puff, at 90 ms each, whether the sheet's name stands before, after or
    // not at all. Frames 4 and 5 have nothing left for a name and give no effect. The robot gets 0
    // loops from the same call that gives puff 1.
    EXPECT_THAT(told(cutEffects(sheet, "fx", 1)), ElementsAre("puff 1 3 270 1", "robot 6 1 90 0"));
}

} // namespace
