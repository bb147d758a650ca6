/*
 * Builds zip archives in memory, some of them forged byte by byte, and checks what unpacking them
 * leaves on a real disk folder. Most tests go through the fixture's unpack(), which writes the
 * archive, starts the unpack in the background, delivers results until the callback has come and
 * returns its text, where an empty text means success. Tests then list the folder, since a refused
 * pack must leave nothing of itself behind. The forging helpers patch header fields in place, so
 * they rely on the byte layout of the zip format.
 */
#include "host/zip_archives.h"
#include "support/disk_rig.h"
#include "support/zip_of.h"

#include <fmt/core.h>

namespace {

using namespace stage;
using support::ZipEntry;
using support::zipOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The unit in which unpacked files are charged against the total: a one-byte file costs 4096
// bytes, not 1.
constexpr std::int64_t block = 4096;

/// As many one-byte pictures as a pack might hold at the most.
std::string manyEntries(int count)
{
    std::vector<ZipEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({fmt::format("houses/many/{}.png", i), "x"});
    return zipOf(entries);
}

/// Made once, since it takes a while.
const std::string& hundredThousandEntries()
{
    // Built at the first call and shared by the tests that need it, so callers get a reference and
    // must copy before changing it.
    static const std::string zip = manyEntries(100'000);
    return zip;
}

// The default limits take names under "houses/", up to 4 * 4096 = 16384 bytes in total and 10
// entries.
struct Zips : DiskRig {
    std::string unpack(const std::string& zip, const Archives::Limits& limits = {"houses/", 4 * block, 10})
    {
        files.write("pack.zip", zip);
        std::optional<std::string> error;
        // The callback writes to a local through a reference, so this method must not return
        // before the callback has run; the wait below sees to that.
        host::ZipArchives(background, files).unpack("pack.zip", limits, [&](auto text) { error = text; });
        deliverUntil([&] { return error.has_value(); });
        // Removed so that folder.files() lists just what came out of the pack.
        files.remove("pack.zip");
        return *error;
    }
};

TEST_F(Zips, PackUnpacksOverWhatWasThere)
{
    EXPECT_EQ(unpack(zipOf({{"houses/", "", S_IFDIR}, {"houses/city/1/a.png", "old"}, {"houses/b.png"}})), "");
    // The second pack names one of the two files, so a.png is replaced by the longer content while
    // b.png from the first pack stays.
    EXPECT_EQ(unpack(zipOf({{"houses/city/1/a.png", std::string(1000, 'n')}})), "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/b.png", "houses/city/1/a.png"));
    EXPECT_EQ(files.read(document("houses/city/1/a.png")), std::string(1000, 'n'));
    // A "." in a name means nothing.
    EXPECT_EQ(unpack(zipOf({{"houses/minis/./city/c1.png"}})), "");
    EXPECT_TRUE(files.exists(document("houses/minis/city/c1.png")));
}

TEST_F(Zips, OnlyTheFilesThatAreTakenComeOutEachWithinItsSize)
{
    // After the total of 1 MiB and the 10 entries come a limit of 2 * 4096 = 8192 bytes for a
    // single file and a test of which names are taken.
    const Archives::Limits limits{"houses/", 1 << 20, 10, 2 * block,
                                  [](const std::string& name) { return name.starts_with("houses/minis/"); }};
    EXPECT_EQ(
        unpack(zipOf({{"houses/minis/city/c1.png"}, {"houses/city/1/notes.txt"}, {"houses/x/", "", S_IFDIR}}), limits),
        "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/minis/city/c1.png"));
    files.remove("houses/minis/city/c1.png");

    std::string lying = zipOf({{"houses/minis/a.png", std::string(2 * block + 1, 'x')}});
    EXPECT_THAT(unpack(lying, limits), HasSubstr("houses/minis/a.png: is larger than 8192 bytes"));
    // The size is 2 * 4096 + 1 = 8193, or 0x2001, which a zip stores low byte first as 01 20 00
    // 00; the forged one reads 16. The length 4 is passed because a zero byte would otherwise end
    // the text.
    const std::string trueSize("\x01\x20\0\0", 4), statedSize("\x10\0\0\0", 4);
    // Without a match the loop below would change nothing, and the next check would pass on the
    // honest size alone.
    ASSERT_NE(lying.find(trueSize), lying.npos);
    for (std::size_t at; (at = lying.find(trueSize)) != lying.npos;)
        lying.replace(at, 4, statedSize);
    EXPECT_THAT(unpack(lying, limits), HasSubstr("is larger than"));
    // At 2 MiB this file is over both the single and the total limit, yet the pack passes, as a
    // file that is not taken is not charged.
    EXPECT_EQ(unpack(zipOf({{"houses/other.png", std::string(1 << 21, 'x')}}), limits), "") << "skipped unread";
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Zips, OneHostileEntryRefusesTheWholePack)
{
    // Some of these would land inside the folder after all, such as "houses/minis/../good.png" and
    // the absolute path, and are refused for their form. Links and climbing names refuse the pack
    // even outside "houses/", where a plain file would just be skipped. "houses/good.png/below"
    // needs a folder where the good entry has put a file. The large one has 12289 bytes and so
    // fills four blocks, the whole allowance, which the good file beside it then exceeds.
    const ZipEntry hostile[] = {{"houses/../raduva_v3"},
                                {"houses/../../raduva_v3"},
                                {"houses/minis/../good.png"},
                                {"__MACOSX/../../raduva_v3"},
                                {folder.path / "houses/a.png"},
                                {"/raduva_v3"},
                                {"houses/link", "..", S_IFLNK},
                                {"elsewhere/link", "/", S_IFLNK},
                                {"houses/pipe", "", S_IFIFO},
                                {"houses/good.png/below"},
                                {"houses/large", std::string(3 * block + 1, 'x')}};
    // The good entry comes first, so the empty folder shows that a refusal also takes back what
    // preceded the bad entry.
    for (const ZipEntry& entry : hostile) {
        EXPECT_NE(unpack(zipOf({{"houses/good.png"}, entry})), "") << entry.name;
        EXPECT_THAT(folder.files(), ElementsAre()) << entry.name;
    }
}

TEST_F(Zips, WhatIsNotTakenIsSkippedWhereverItLies)
{
    std::vector<std::string> asked;
    // The function agrees to every name, which leaves the "houses/" prefix to decide what is
    // written.
    const Archives::Limits limits{"houses/", 1 << 20, 20, 1 << 20, [&](const std::string& name) {
                                      asked.push_back(name);
                                      return true;
                                  }};
    const std::vector<ZipEntry> entries{
        {"houses/good.png"}, {"README.txt"},      {"__MACOSX/", "", S_IFDIR}, {"__MACOSX/houses/._good.png"},
        {"HOUSES/good.png"}, {"houses\\bad.png"}, {"housesX/a.png"},          {"raduva_v3", "{}"},
        {"houses"}};
    EXPECT_EQ(unpack(zipOf(entries), limits), "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/good.png"));
    // Of the nine entries, "__MACOSX/" is a folder and is not asked about, which leaves eight.
    EXPECT_EQ(asked.size(), 8) << "every file is told of, so that what is skipped can be counted";
}

TEST_F(Zips, NamesAreShownFromTheirOwnBytesAndCutBeforeTheReason)
{
    // 307 bytes in all, with one part of 300, more than the 255 that common file systems allow for
    // a name.
    const std::string deep = "houses/" + std::string(300, 'a');
    // The fourth field of an entry marks its name as UTF-8. The expected texts are raw strings, so
    // "\x1b" in them is four visible characters and not the control byte.
    const std::pair<ZipEntry, std::string> cases[] = {
        {{"houses/a\x1b[2J\xff.png", "", S_IFIFO}, R"(houses/a\x1b[2J\xff.png: is not a plain file)"},
        // libzip takes such a name for a sign of damage, and refuses the archive.
        {{"houses/\xff\xfe.png", "", S_IFREG, true}, R"(houses/\xff\xfe.png: is marked as UTF-8, which it is not)"},
        {{deep, "", S_IFLNK}, ": is not a plain file"},
        {{deep + "/x.png"}, ": File name too long"},
        {{"houses/../" + deep}, ": climbs out of its folder"},
    };
    for (const auto& [entry, reason] : cases) {
        const std::string error = unpack(zipOf({entry}));
        EXPECT_THAT(error, testing::EndsWith(reason)) << reason;
        // The long names alone have over 300 bytes, so staying below 150 proves the cut, while the
        // check above proves that the reason survived it whole.
        EXPECT_LT(error.size(), 150) << error;
    }
    // The same byte 0xff is fine in a name that is not marked as UTF-8.
    EXPECT_EQ(unpack(zipOf({{"houses/\xff.png"}, {"houses/ü.png", "paint", S_IFREG, true}})), "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/ü.png", "houses/\xff.png")) << "written as they are named";
}

/// The archive, whose end record is the last 22 bytes, with the count of entries that the record states changed.
std::string statingEntries(std::string zip, std::uint16_t entries)
{
    // The record begins 22 bytes before the end, so these are its offsets 8 and 10: the entries on
    // this disk and the entries in total. Both are set alike, low byte first: 5 becomes 05 00.
    // This holds only for an archive without a comment, which would move the record forward.
    for (const std::size_t at : {zip.size() - 14, zip.size() - 12})
        zip.replace(at, 2, {static_cast<char>(entries & 0xff), static_cast<char>(entries >> 8)});
    return zip;
}

/// The archive with a zip64 end record, stating `entries`, and an end record that leaves the figures to it.
std::string withZip64End(std::string zip, std::uint64_t entries)
{
    // Low byte first, as zip stores its numbers: bytes(45, 2) gives 2d 00.
    const auto bytes = [](std::uint64_t value, int width) {
        std::string little;
        for (int i = 0; i < width; ++i)
            little += static_cast<char>(value >> 8 * i & 0xff);
        return little;
    };
    constexpr std::size_t endSize = 22;
    // The directory's size and position are kept from the old end record, because the directory
    // itself does not move.
    const std::string end = zip.substr(zip.size() - endSize), directorySize = end.substr(12, 4),
                      directoryAt = end.substr(16, 4);
    zip.resize(zip.size() - endSize);
    // Taken after the old end record is cut off and before anything is added, as the locator below
    // has to point at the start of the new record.
    const std::uint64_t zip64At = zip.size();
    // The 44 is the length of what follows that field: 2 + 2 + 8 + 8 + 8 + 8 + 8. The two figures
    // taken from the old record have four bytes, and four zero bytes after each widen them to
    // eight.
    zip += "PK\6\6" + bytes(44, 8) + bytes(45, 2) + bytes(45, 2) + bytes(0, 8) + bytes(entries, 8) + bytes(entries, 8) +
           directorySize + bytes(0, 4) + directoryAt + bytes(0, 4);
    zip += "PK\6\7" + bytes(0, 4) + bytes(zip64At, 8) + bytes(1, 4);
    zip += "PK\5\6" + bytes(0, 4) + bytes(0xffff, 2) + bytes(0xffff, 2) + bytes(0xffffffff, 8) + bytes(0, 2);
    return zip;
}

TEST_F(Zips, ThePackIsRefusedFromWhatItsEndRecordStatesBeforeItsDirectoryIsRead)
{
    const std::string one = zipOf({{"houses/a.png"}});
    // A true count passes, which shows that the forged records are well formed and that the
    // refusals below come from the count.
    EXPECT_EQ(unpack(withZip64End(one, 1)), "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/a.png"));
    files.remove("houses/a.png");

    EXPECT_EQ(unpack(withZip64End(one, 2'400'000)), "the archive holds 2400000 entries, more than the 10 allowed");
    EXPECT_EQ(unpack(statingEntries(one, 0xffff)), "the archive holds 65535 entries, more than the 10 allowed");
    // libzip weighs every end record in the tail, so one that stands in the archive's comment counts too.
    std::string commented = one + statingEntries(one.substr(one.size() - 22), 0xffff);
    // The last two bytes of an end record give the length of the comment, here the 22 bytes of the
    // second record that was appended.
    commented.replace(one.size() - 2, 2, {22, 0});
    EXPECT_EQ(unpack(commented), "the archive holds 65535 entries, more than the 10 allowed");
    // A count that lies low leaves the size of the directory, which bounds what is read.
    EXPECT_EQ(unpack(statingEntries(manyEntries(500), 5)).substr(0, 29), "the archive's directory takes");
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Zips, EntriesAndTheBlocksThatTheyFillAreCapped)
{
    using Steady = std::chrono::steady_clock;
    const std::string& many = hundredThousandEntries();
    // Started once the pack is made, so that making it is not timed.
    const auto began = Steady::now();
    EXPECT_THAT(unpack(many, {"houses/", 256 << 20, 1000}), HasSubstr("100000 entries"));
    // Refused before a single entry is written: an unpack of them took minutes. The bound leaves room for a loaded
    // machine and the sanitizers.
    EXPECT_LT(Steady::now() - began, 10s);
    EXPECT_THAT(folder.files(), ElementsAre());

    // Eleven files need 11 * 4096 = 45056 bytes, well within 1 MiB, so the count alone refuses
    // them.
    EXPECT_THAT(unpack(manyEntries(11), {"houses/", 1 << 20, 10}), HasSubstr("entries"));
    // Four bytes, but four blocks on the disk.
    EXPECT_THAT(unpack(manyEntries(5), {"houses/", 4 * block, 10}), HasSubstr("more than is allowed"));
    EXPECT_THAT(folder.files(), ElementsAre());
    // Four files fill exactly 4 * 4096 bytes: reaching the limit is allowed, passing it is not.
    EXPECT_EQ(unpack(manyEntries(4), {"houses/", 4 * block, 10}), "");
    EXPECT_EQ(folder.files().size(), 4);
}

TEST_F(Zips, AnUnpackStopsAtOnceWhenTheGameEnds)
{
    using Steady = std::chrono::steady_clock;
    files.write("pack.zip", hundredThousandEntries());
    // Declared outside the block, because the time is set inside it but read after `ending` has
    // been destroyed.
    std::optional<Steady::time_point> stopped;
    {
        host::Background ending;
        // The limits must not end the unpack first: 100000 blocks come to about 410 MB of the 1
        // GiB allowed, and 200000 entries are allowed.
        host::ZipArchives(ending, files).unpack("pack.zip", {"houses/", 1 << 30, 200'000}, [](auto) {});
        // Waits until the unpack is well under way, so that the stop falls in its middle; the 20
        // seconds keep the test from hanging.
        for (const auto end = Steady::now() + 20s; Steady::now() < end && folder.files().size() < 500;)
            std::this_thread::sleep_for(20ms);
        // The destructor of `ending` runs right after this, so the time measured below is what
        // stopping takes.
        stopped = Steady::now();
    }
    // Unstopped, it ran on for ten seconds; the bound leaves room for a loaded machine.
    EXPECT_LT(Steady::now() - *stopped, 3s);
    EXPECT_FALSE(exists(folder.path / "houses"));
    // What the stop left behind goes at the next start.
    host::DiskFiles(headless::buildFolder() / "resources", folder.path);
    // Constructing the DiskFiles is enough to clear the leftovers, and it must spare the pack,
    // which this test wrote itself.
    EXPECT_THAT(folder.files(), ElementsAre("pack.zip"));
}

TEST_F(Zips, LimitHoldsWhenThePackLiesAboutItsSize)
{
    std::string zip = zipOf({{"houses/bomb", std::string(1'000'000, 'x')}});
    // 1000000 is 0x0f4240, stored as 40 42 0f 00, and is replaced by 16. By that figure the file
    // would fit into the 16384 bytes allowed, so the limit has to count what really comes out.
    const std::string trueSize("\x40\x42\x0f\0", 4), statedSize("\x10\0\0\0", 4);
    for (std::size_t at; (at = zip.find(trueSize)) != zip.npos;)
        zip.replace(at, 4, statedSize);
    EXPECT_THAT(unpack(zip), HasSubstr("more than is allowed"));
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Zips, AnEntryPackedByAnUnknownMethodIsNamed)
{
    for (const int method : {14, 99}) {
        std::string zip = zipOf({{"houses/minis/city/c1.png"}});
        const char stated[] = {static_cast<char>(method), 0};
        for (const std::string_view header : {std::string_view("PK\3\4", 4), std::string_view("PK\1\2", 4)}) {
            // The method stands at offset 8 in the header before the data (PK 3 4) and at offset
            // 10 in the directory (PK 1 2); both are changed so that they agree.
            const std::size_t at = zip.find(header) + (header[2] == 3 ? 8 : 10);
            zip.replace(at, 2, stated, 2);
        }
        EXPECT_EQ(unpack(zip),
                  fmt::format("houses/minis/city/c1.png: is packed by method {}, which cannot be unpacked", method));
        EXPECT_THAT(folder.files(), ElementsAre());
    }
}

TEST_F(Zips, DamagedPackFails)
{
    const std::string whole = zipOf({{"houses/a.png", "q7#Lz"}});
    std::string flipped = whole;
    // The name has 12 bytes, so this flips one bit in the third byte after it and leaves the
    // archive's length as it was.
    flipped.at(flipped.find("houses/a.png") + 14) ^= 1;
    // The half archive has lost its end record, which stands last.
    for (const std::string& zip : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), flipped})
        EXPECT_NE(unpack(zip), "");
    EXPECT_THAT(folder.files(), ElementsAre());
}

} // namespace
