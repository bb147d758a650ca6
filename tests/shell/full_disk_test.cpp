/// A documents folder on a small disk that is full, or that can only be read. The player is told, and once; what was
/// saved before stays as it was.

#include "headless/host.h"
#include "host/disk_files.h"
#include "shell/shell.h"
#include "support/bounded.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sys/mount.h>

#include <gmock/gmock.h>

namespace {

using namespace shell;
using namespace support;

constexpr int cannotMount = 77;

/// A disk of its own for the folder, seen by this process alone.
bool mountSmallDisk(const std::filesystem::path& folder)
{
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

TEST(Bounded, AStoryThatThrowsSaysWhatAndLeavesTheTestToItsOwnProcess)
{
    const ScratchFolder folder;
    testing::internal::CaptureStderr();
    const int ended = runBounded([]() -> int { throw std::runtime_error("the save is not there"); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the save is not there"));
    EXPECT_EQ(ended, threw);
    EXPECT_TRUE(exists(folder.path)) << "the story's process cleans nothing up";
}

} // namespace
