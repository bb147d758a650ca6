/*
 * Checks the art loader from download through unpacking to the record of finished packs in
 * loader_data. LoaderRig runs it on fakes, turns its events into short texts, and looks at the
 * live set of recorded packs; the Loader tests use it to try full disks, leftovers and damaged
 * data. RealPacks runs the same loader with a real shell, real zips and a scratch folder as the
 * host. The Probe test asks which address is tried before a download.
 */
#include "real_shell.h"
#include "shell/art_loader.h"
#include "support/shell_rig.h"
#include "support/zip_of.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace support;
using namespace testing;

struct LoaderRig : ShellRig {
    using ShellRig::ShellRig;

    std::vector<std::string> events;
    // A reference to the shell's own set, not a copy: tests see what the loader records, and can
    // also put packs in beforehand.
    std::set<std::string>& recorded = shell.data_obj.loader.filesLoaded;

    void load()
    {
        events.clear();
        ArtLoader(shell, {"part1.zip", "part2.zip"}, [this](const LoaderEvent& event) {
            // Events with progress become "fraction|text|subtext"; the others are told apart by
            // their flags, and "?" would show one that has neither.
            if (event.progress)
                events.push_back(fmt::format("{:.2f}|{}|{}{}", *event.progress, event.text, event.subText,
                                             event.isUncompression ? "|unpacked" : ""));
            else
                events.push_back(event.completed ? "completed" : event.noConnection ? "no connection" : "?");
        });
    }
};

struct Loader : Test, LoaderRig {};

TEST_F(Loader, DownloadsAllThenUnpacksAllAndNeverDoesSoAgain)
{
    load();
    wait(1s);
    // Two packs share the bar, so half of the first is 0.25 and the whole of it 0.50. Downloads
    // alone fill it, and unpacking stays at 1.00.
    EXPECT_THAT(events, ElementsAre("0.25||", "0.50|part1.zip|Loading part2.zip ...", "0.75||",
                                    "1.00|part1.zip|Uncompressing part2.zip ...|unpacked",
                                    "1.00|part2.zip|Uncompressing ...", "completed"));
    EXPECT_EQ(files.read(document("loader_data")), R"({"filesLoaded":{"part1.zip":true,"part2.zip":true}})");
    // The zips are deleted once unpacked, so from then on the record alone says that a pack is
    // there.
    EXPECT_FALSE(files.exists(document("part1.zip")) || files.exists(document("part2.zip")));

    load();
    // No wait comes before this: with both packs recorded, the loader has nothing to wait for and
    // ends inside load.
    EXPECT_THAT(events, AllOf(SizeIs(4), Contains("completed"))) << "all during the call";
    EXPECT_THAT(http.requests, ElementsAre("part1.zip", "part2.zip"));
}

TEST_F(Loader, AZipLeftByAnEarlierRunIsUnpackedWithoutARequest)
{
    // The zip lies where a finished download would have put it, but is not recorded, as after a
    // run that ended before unpacking.
    files.write("part1.zip", archives.token("part1.zip"));
    load();
    wait(1s);
    EXPECT_THAT(http.requests, ElementsAre("part2.zip"));
    EXPECT_THAT(recorded, SizeIs(2));
}

TEST_F(Loader, AFullDiskRecordsNothingAndStillEnds)
{
    files.diskFull = true;
    load();
    wait(1s);
    EXPECT_EQ(events.back(), "completed");
    // With no record, the packs still count as not loaded, although the loader reports its end.
    EXPECT_THAT(recorded, IsEmpty());
    EXPECT_EQ(console.count("ZIP Error!"), 0) << "a pack that did not arrive is not unpacked";
}

TEST_F(Loader, APackThatHasLostAFileIsForgotten)
{
    recorded = {"part4.zip"};
    archives.install("part4.zip");
    forgetIfIncomplete(shell, "part4.zip");
    EXPECT_THAT(recorded, SizeIs(1));
    // The picture still has its name but no content, and that is enough for the whole pack to be
    // forgotten.
    files.write("houses/dwarves/20/setka.png", "");
    forgetIfIncomplete(shell, "part4.zip");
    EXPECT_THAT(recorded, IsEmpty());
}

TEST_F(Loader, ItsDataIsCreatedOnceAndCountsAsEmptyWhenDamagedOrUnwritable)
{
    files.diskFull = true;
    shell.documents.initLoaderData();
    EXPECT_THAT(console.lines, IsSupersetOf({"Trying 5 time", "Error reading loader data!"}));
    files.diskFull = false;
    shell.documents.initLoaderData();
    EXPECT_EQ(files.read(document("loader_data")), R"({"filesLoaded":{}})");

    // A pack counts when its value is exactly true; false and 1 do not.
    files.write("loader_data", R"({"filesLoaded":{"a":true,"b":false,"c":1}})");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, ElementsAre("a"));
    files.write("loader_data", R"({"filesLoaded":["a"]})");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, IsEmpty());
    // Half a surrogate pair and bytes that are not UTF-8 spoil a value nobody needs, and the pack
    // beside it is still read. The literal is in two parts because a raw string takes no byte
    // escapes.
    files.write("loader_data", R"({"filesLoaded":{"part3.zip":true},"by":"\ud800)"
                               "\xff\xfe\"}");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, ElementsAre("part3.zip"));
    // Both numbers are too large for a double. They must not cost the packs before and after them.
    files.write("loader_data", R"({"filesLoaded":{"part1.zip":true,"x":-1e400,"part2.zip":true},"at":1e999})");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, ElementsAre("part1.zip", "part2.zip"));
}

TEST_F(Loader, WhatItsDataWritesItReadsBackHoweverFullTheDataItWasGiven)
{
    const std::string before = R"({"filesLoaded":{"part3.zip":true,"a":true,")", after = R"(":true}})";
    // The filler brings the file to exactly documentCeiling bytes. It is one pack name made of
    // bytes that are not valid UTF-8, and two more packs are then to be added to the record.
    files.write("loader_data", before + std::string(documentCeiling - before.size() - after.size(), '\xff') + after);
    recorded = shell.documents.initLoaderData().filesLoaded;
    load();
    wait(1s);
    EXPECT_LE(files.read(document("loader_data")).size(), documentCeiling);
    // The overlong name is gone, while the short old names and the two new ones are kept.
    const std::set<std::string> kept{"a", "part1.zip", "part2.zip", "part3.zip"};
    EXPECT_TRUE(shell.documents.initLoaderData().filesLoaded == kept);
}

/// Packs on the real disk, from a folder of a host's own or from the game's.
struct RealPacks : DiskRig {
    support::ScratchFolder host;

    std::set<std::string> load(const std::vector<std::string>& packs, const Settings& settings)
    {
        RealShell game(files, background, settings);
        // Holds what the latest event said, and the loader's last one is the completion that
        // deliverUntil waits for.
        bool completed = false;
        ArtLoader(game.shell, packs, [&](const LoaderEvent& event) { completed = event.completed; });
        deliverUntil([&] { return completed; });
        // Copied now, since the game and its fakes end with this function.
        console = game.fakes.console.lines;
        return game.shell.data_obj.loader.filesLoaded;
    }
    /// The files in "houses/".
    std::set<std::string> unpacked()
    {
        std::set<std::string> found = folder.files();
        std::erase_if(found, [](const std::string& file) { return !file.starts_with("houses/"); });
        return found;
    }

    std::vector<std::string> console;
};

TEST_F(RealPacks, OursUnpackWholeAndTheGameFindsEveryPicture)
{
    const std::vector<std::string> ours{"part1.zip", "part2.zip", "part3.zip", "part4.zip", "part5.zip"};
    EXPECT_THAT(load(ours, {}), ElementsAreArray(ours));
    std::set<std::string> read;
    for (const HouseId house : allHouses())
        for (const FilePath& picture :
             {house.picture("house.png"), house.picture("setka.png"), house.picture("aparts.png"), house.miniature()})
            if (picture.folder == Folder::documents)
                read.insert(picture.name);
    // Equality works both ways: no house lacks a picture, and no pack brings one that no house
    // reads.
    EXPECT_EQ(unpacked(), read);
    EXPECT_THAT(console, Each(Not(HasSubstr("Skipped"))));
}

TEST_F(RealPacks, WhatNoHouseUsesIsSkippedAndAPictureTooLargeIsRefused)
{
    std::vector<support::ZipEntry> minis;
    // Starts from the real first pack, so that the junk travels among files that must all get
    // through.
    const std::filesystem::path ours = headless::buildFolder() / "packs/part1";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ours))
        if (entry.is_regular_file())
            minis.push_back({entry.path().lexically_relative(ours), host::readFile(entry.path())});
    // What archivers add, and names that only look like ours.
    const std::vector<support::ZipEntry> junk{{"houses/junk/1.png"},
                                              {"houses/minis/city/c1.png.bak"},
                                              {"houses/minis/village/v1.png"},
                                              {"houses/city/1/house.png"},
                                              {"README.txt"},
                                              {"__MACOSX/", "", S_IFDIR},
                                              {"__MACOSX/houses/minis/city/._c1.png"},
                                              {"HOUSES/minis/city/c1.png"},
                                              {"houses\\minis\\city\\c1.png"},
                                              {"raduva_v3", "{}"}};
    minis.insert(minis.end(), junk.begin(), junk.end());
    std::ofstream(host.path / "part1.zip") << support::zipOf(minis);
    // 5 << 20 is 5,242,880 bytes, above the limit of 4,194,304, under a name that a house does
    // use.
    std::ofstream(host.path / "part3.zip") << support::zipOf({{"houses/city/1/house.png", std::string(5 << 20, 'x')}});
    std::ofstream(host.path / "part4.zip") << support::zipOf({{"README.txt"}, {"houses/city/1/house.png"}});

    const Settings settings{.content_url = host::folderUrl(host.path)};
    EXPECT_THAT(load({"part1.zip", "part3.zip", "part4.zip"}, settings), ElementsAre("part1.zip"));
    // minis has the junk in it by now, so the difference is the number of real pictures.
    EXPECT_EQ(unpacked().size(), minis.size() - junk.size());
    EXPECT_THAT(unpacked(), Each(StartsWith("houses/minis/")));
    // A pack must not be able to plant or replace the player's profile.
    EXPECT_FALSE(files.exists(document("raduva_v3")));
    // Ten junk entries, of which "__MACOSX/" is a folder and is not counted.
    EXPECT_THAT(console, Contains("Skipped 9 files of part1.zip that no house uses"));
    EXPECT_THAT(console, Contains("ZIP Error! houses/city/1/house.png: is larger than 4194304 bytes"));
    EXPECT_THAT(console, Contains("part4.zip holds none of the pictures that it should"));
}

TEST_F(RealPacks, APackThatCannotBeCopiedSaysWhyOnce)
{
    // A folder and a pipe stand where packs should be. The pipe would block a plain open, so load
    // returning at all shows that it was refused first.
    create_directory(host.path / "part3.zip");
    mkfifo((host.path / "part4.zip").c_str(), 0600);
    const Settings settings{.content_url = host::folderUrl(host.path)};
    EXPECT_THAT(load({"part3.zip", "part4.zip"}, settings), IsEmpty());
    for (const char* pack : {"part3.zip", "part4.zip"}) {
        const std::string told =
            fmt::format("Download of {} failed: {}: is not a plain file", pack, (host.path / pack).string());
        EXPECT_THAT(console, Contains(told).Times(1));
    }
    // The reason has been given once already, and no general message may follow it.
    EXPECT_THAT(console, Each(Not(HasSubstr("Network error"))));
}

TEST(Probe, GoesToTheSetHostOrTheContentHostAndNeverForAFileAddress)
{
    // The first case sets a probe but no content address, and nothing is probed. In the second the
    // port 443 follows from https, and in the third the set probe takes the place of the content
    // host.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"probe":"p.example:80"})", {}},
        {R"({"content_url":"https://cdn.example/"})", {"cdn.example:443"}},
        {R"({"content_url":"https://cdn.example/","probe":"p.example:80"})", {"p.example:80"}}};
    for (const auto& [settings, probes] : cases) {
        LoaderRig rig(parseSettings(settings));
        // Being offline matters to the cases that probe: they end with "no connection" before any
        // request, while the first goes straight to its requests.
        rig.http.online = false;
        rig.load();
        EXPECT_EQ(rig.http.probes, probes);
        // Compares two truths, so the case without a probe must also not report a missing
        // connection.
        EXPECT_EQ(rig.events == std::vector<std::string>{"no connection"}, !probes.empty());
        EXPECT_EQ(rig.http.requests.empty(), !probes.empty());
    }
}

} // namespace
