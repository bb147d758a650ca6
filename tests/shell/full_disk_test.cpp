/// A documents folder on a small disk that is full, or that can only be read. The player is told, and once; what was
/// saved before stays as it was.

#include "headless/host.h"
#include "host/disk_files.h"
#include "real_shell.h"
#include "shell/art_loader.h"
#include "shell/shell.h"
#include "support/bounded.h"
#include "support/scratch_folder.h"
#include "support/zip_of.h"

#include <fcntl.h>
#include <sys/mount.h>

#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace {

using namespace shell;
using namespace support;

constexpr int cannotMount = 77;

/// A disk of its own for the folder, seen by this process alone. Where the root is itself a mount, the program's own
/// path reads otherwise from the new namespace, so the build folder is found before.
bool mountSmallDisk(const std::filesystem::path& folder)
{
    headless::buildFolder();
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("skarvel", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
}

void fill(const std::filesystem::path& folder)
{
    const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    for (int i = 0; i < 1000 && write(filler, block.data(), block.size()) > 0; ++i) {
    }
    close(filler);
}

int saveOn(const std::filesystem::path& folder, bool readOnly)
{
    if (!mountSmallDisk(folder))
        return cannotMount;
    host::DiskFiles files(headless::buildFolder() / "resources", folder);
    files.write("raduva_v3", R"({"gold":900,"start_gold":1})");
    if (readOnly ? mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0
                 : (fill(folder), false))
        return cannotMount;

    headless::Host fakes;
    Shell shell(fakes.stage, fakes.platform(files), {});
    shell.loadData();
    shell.add_gold(5);
    shell.onSystem(Lifecycle::suspend);
    shell.add_gold(1);
    shell.onSystem(Lifecycle::exit);
    if (fakes.console.count("Saving: fail!") != 4)
        return 10;
    if (fakes.dialogs.alerts.size() != 1 || fakes.dialogs.alerts[0].title != "Your progress is not being saved")
        return 11;
    if (fakes.findImage("saving1.png"))
        return 12;
    return decodeProfile(host::readFile(folder / "raduva_v3")).value().gold == 900 ? 0 : 13;
}

TEST(FullDisk, ThePlayerIsToldOnceThatProgressIsNotSavedAndTheLastSaveStays)
{
    const ScratchFolder folder;
    for (const bool readOnly : {false, true}) {
        const int ended = runBounded([&] { return saveOn(folder.path, readOnly); });
        if (ended == cannotMount)
            GTEST_SKIP() << "this machine lets no test mount a small disk of its own";
        EXPECT_EQ(ended, 0) << (readOnly ? "read-only" : "full");
    }
}

/// As on a build machine whose root is a mount of its own: the stories run again, in a program started in there.
TEST(FullDisk, TheStoriesRunWhereTheRootIsAMount)
{
    const ScratchFolder root;
    const std::string program = headless::buildFolder() / "bin/shell_tests", here = std::filesystem::current_path();
    const int ended = runBounded([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("/", root.path.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 || chroot(root.path.c_str()) != 0 ||
            chdir(here.c_str()) != 0)
            return cannotMount;
        execl(program.c_str(), program.c_str(), "--gtest_filter=FullDisk.*-*WhereTheRootIsAMount", nullptr);
        return threw;
    });
    if (ended == cannotMount)
        GTEST_SKIP() << "this machine lets no test make a root of its own";
    EXPECT_EQ(ended, 0);
}

TEST(Bounded, AStoryThatThrowsSaysWhatAndLeavesTheTestToItsOwnProcess)
{
    const ScratchFolder folder;
    testing::internal::CaptureStderr();
    const int ended = runBounded([]() -> int { throw std::runtime_error("the save is not there"); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the save is not there"));
    EXPECT_EQ(ended, threw);
    EXPECT_TRUE(exists(folder.path)) << "the story's process cleans nothing up";
}

/// A pack too large to download onto the disk, and one that fits but unpacks to more than the disk holds.
int fetchPacksOnto(const std::filesystem::path& folder, const std::filesystem::path& packs)
{
    if (!mountSmallDisk(folder))
        return cannotMount;
    host::DiskFiles files(headless::buildFolder() / "resources", folder);
    host::Background background;
    RealShell game(files, background, {.content_url = host::folderUrl(packs)});
    bool completed = false;
    ArtLoader(game.shell, {"part1.zip", "part2.zip"}, [&](const LoaderEvent& event) { completed = event.completed; });
    while (!completed) {
        background.deliver();
        std::this_thread::sleep_for(1ms);
    }
    const auto& console = game.fakes.console;
    const bool told = console.count("Download of part2.zip failed: the disk is full") == 1 &&
                      console.count("ZIP Error! houses/minis/city/c1.png: the disk is full") == 1 &&
                      console.count("Network error") + console.count("ZIP Error!") == 1;
    if (!told)
        for (const std::string& line : console.lines)
            std::fprintf(stderr, "%s\n", line.c_str());
    return told ? 0 : 10;
}

TEST(FullDisk, APackThatDoesNotFitSaysThatTheDiskIsFull)
{
    const ScratchFolder folder, packs;
    std::ofstream(packs.path / "part1.zip") << zipOf({{"houses/minis/city/c1.png", std::string(1 << 20, 'x')}});
    std::string noise(1 << 20, '\0');
    std::ranges::generate(noise, std::mt19937(1));
    std::ofstream(packs.path / "part2.zip") << zipOf({{"houses/village/13/house.png", noise}});
    const int ended = runBounded([&] { return fetchPacksOnto(folder.path, packs.path); });
    if (ended == cannotMount)
        GTEST_SKIP() << "this machine lets no test mount a small disk of its own";
    EXPECT_EQ(ended, 0);
}

} // namespace
