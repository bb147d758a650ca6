#include "shell/art_loader.h"
#include "support/shell_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct LoaderRig : ShellRig {
    using ShellRig::ShellRig;

    std::vector<std::string> events;
    std::set<std::string>& recorded = shell.data_obj.loader.filesLoaded;

    void load()
    {
        events.clear();
        ArtLoader(shell, {"part1.zip", "part2.zip"}, [this](const LoaderEvent& event) {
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
    EXPECT_THAT(events, ElementsAre("0.25||", "0.50|part1.zip|Loading part2.zip ...", "0.75||",
                                    "1.00|part1.zip|Uncompressing part2.zip ...|unpacked",
                                    "1.00|part2.zip|Uncompressing ...", "completed"));
    EXPECT_EQ(files.read(document("loader_data")), R"({"filesLoaded":{"part1.zip":true,"part2.zip":true}})");
    EXPECT_FALSE(files.exists(document("part1.zip")) || files.exists(document("part2.zip")));

    load();
    EXPECT_THAT(events, AllOf(SizeIs(4), Contains("completed"))) << "all during the call";
    EXPECT_THAT(http.requests, ElementsAre("part1.zip", "part2.zip"));
}

TEST_F(Loader, AZipLeftByAnEarlierRunIsUnpackedWithoutARequest)
{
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
    EXPECT_THAT(recorded, IsEmpty());
}

TEST_F(Loader, APackThatHasLostAFileIsForgotten)
{
    recorded = {"part4.zip"};
    archives.install("part4.zip");
    forgetIfIncomplete(shell, "part4.zip");
    EXPECT_THAT(recorded, SizeIs(1));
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

    files.write("loader_data", R"({"filesLoaded":{"a":true,"b":false,"c":1}})");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, ElementsAre("a"));
    files.write("loader_data", R"({"filesLoaded":["a"]})");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, IsEmpty());
    files.write("loader_data", R"({"filesLoaded":{"part3.zip":true},"by":"\ud800)"
                               "\xff\xfe\"}");
    EXPECT_THAT(shell.documents.initLoaderData().filesLoaded, ElementsAre("part3.zip"));
}

TEST_F(Loader, WhatItsDataWritesItReadsBackHoweverFullTheDataItWasGiven)
{
    const std::string before = R"({"filesLoaded":{"part3.zip":true,"a":true,")", after = R"(":true}})";
    files.write("loader_data", before + std::string(documentCeiling - before.size() - after.size(), '\xff') + after);
    recorded = shell.documents.initLoaderData().filesLoaded;
    load();
    wait(1s);
    EXPECT_LE(files.read(document("loader_data")).size(), documentCeiling);
    const std::set<std::string> kept{"a", "part1.zip", "part2.zip", "part3.zip"};
    EXPECT_TRUE(shell.documents.initLoaderData().filesLoaded == kept);
}

TEST(Probe, GoesToTheSetHostOrTheContentHostAndNeverForAFileAddress)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"probe":"p.example:80"})", {}},
        {R"({"content_url":"https://cdn.example/"})", {"cdn.example:443"}},
        {R"({"content_url":"https://cdn.example/","probe":"p.example:80"})", {"p.example:80"}}};
    for (const auto& [settings, probes] : cases) {
        LoaderRig rig(parseSettings(settings));
        rig.http.online = false;
        rig.load();
        EXPECT_EQ(rig.http.probes, probes);
        EXPECT_EQ(rig.events == std::vector<std::string>{"no connection"}, !probes.empty());
        EXPECT_EQ(rig.http.requests.empty(), !probes.empty());
    }
}

} // namespace
