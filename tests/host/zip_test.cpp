#include "host/zip_archives.h"
#include "support/disk_rig.h"
#include "support/zip_of.h"

namespace {

using namespace stage;
using support::ZipEntry;
using support::zipOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Zips : DiskRig {
    std::string unpack(const std::string& zip)
    {
        files.write("pack.zip", zip);
        std::optional<std::string> error;
        host::ZipArchives(background, files).unpack("pack.zip", {"houses/", 1000}, [&](auto text) { error = text; });
        deliverUntil([&] { return error.has_value(); });
        files.remove("pack.zip");
        return *error;
    }
};

TEST_F(Zips, PackUnpacksOverWhatWasThere)
{
    EXPECT_EQ(unpack(zipOf({{"houses/", "", S_IFDIR}, {"houses/city/1/a.png", "old"}, {"houses/b.png"}})), "");
    EXPECT_EQ(unpack(zipOf({{"houses/city/1/a.png", std::string(1000, 'n')}})), "");
    EXPECT_THAT(folder.files(), ElementsAre("houses/b.png", "houses/city/1/a.png"));
    EXPECT_EQ(files.read(document("houses/city/1/a.png")), std::string(1000, 'n'));
}

TEST_F(Zips, OneHostileEntryRefusesTheWholePack)
{
    const ZipEntry hostile[] = {{"raduva_v3"},
                                {"houses/../raduva_v3"},
                                {"houses/../../raduva_v3"},
                                {"housesX/a.png"},
                                {folder.path / "houses/a.png"},
                                {"houses/link", "..", S_IFLNK},
                                {"houses/pipe", "", S_IFIFO},
                                {"houses/good.png/below"},
                                {"houses/large", std::string(996, 'x')}};
    for (const ZipEntry& entry : hostile) {
        EXPECT_NE(unpack(zipOf({{"houses/good.png"}, entry})), "") << entry.name;
        EXPECT_THAT(folder.files(), ElementsAre()) << entry.name;
    }
}

TEST_F(Zips, LimitHoldsWhenThePackLiesAboutItsSize)
{
    std::string zip = zipOf({{"houses/bomb", std::string(1'000'000, 'x')}});
    const std::string trueSize("\x40\x42\x0f\0", 4), statedSize("\x10\0\0\0", 4);
    for (std::size_t at; (at = zip.find(trueSize)) != zip.npos;)
        zip.replace(at, 4, statedSize);
    EXPECT_THAT(unpack(zip), HasSubstr("more than is allowed"));
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Zips, DamagedPackFails)
{
    const std::string whole = zipOf({{"houses/a.png", "q7#Lz"}});
    std::string flipped = whole;
    flipped.at(flipped.find("houses/a.png") + 14) ^= 1;
    for (const std::string& zip : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), flipped})
        EXPECT_NE(unpack(zip), "");
    EXPECT_THAT(folder.files(), ElementsAre());
}

} // namespace
