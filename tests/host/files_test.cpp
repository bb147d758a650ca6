/*
 * Exercises file storage on a real scratch folder, through ordinary use and through two failures
 * in mid-save. The failures happen in a forked child, which hits a size limit or kills itself,
 * while the parent then looks at what is left in the shared folder.
 */
#include "support/disk_rig.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using namespace stage;
using testing::ElementsAre;

using Disk = DiskRig;

TEST_F(Disk, WritesReadsRenamesAndRemoves)
{
    const std::string content = std::string(200'000, '\0') + "end";
    ASSERT_TRUE(files.write("save", "old") && files.write("save", content));
    EXPECT_EQ(files.read(document("save")), content);
    EXPECT_EQ(files.read(document("save"), 70'000).size(), 70'000u);
    EXPECT_FALSE(files.exists("save")) << "resources are another folder";

    EXPECT_TRUE(files.rename("save", "kept"));
    EXPECT_THAT(folder.files(), ElementsAre("kept"));
    EXPECT_TRUE(files.remove("kept"));
    EXPECT_FALSE(files.remove("kept"));
    EXPECT_THROW(files.read(document("kept")), FileError);
    EXPECT_THROW(files.read(document("")), FileError);
}

TEST_F(Disk, FullDiskLeavesTheOldFileWhole)
{
    files.write("save", "old");
    const auto saveOnFullDisk = [&] {
        const rlimit room{100, 100};
        setrlimit(RLIMIT_FSIZE, &room);
        // By default this signal would kill the child at the limit, before write() could report a
        // failure.
        std::signal(SIGXFSZ, SIG_IGN);
        // The exit code carries the result of write(): 0 for the refusal that is expected, 1 for
        // success.
        std::_Exit(files.write("save", std::string(1000, 'x')));
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(false), "");
    EXPECT_EQ(files.read(document("save")), "old");
    EXPECT_THAT(folder.files(), ElementsAre("save"));
}

TEST_F(Disk, KillInMidSaveLeavesTheOldFileAndTheNextStartTidiesUp)
{
    files.write("save", "old");
    const auto dieSaving = [&] {
        host::PendingFile file(folder.path / "save");
        file.append("half");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieSaving(), testing::KilledBySignal(SIGKILL), "");
    // The old file and the unfinished one. Constructing a new DiskFiles on the folder removes the
    // latter.
    EXPECT_EQ(folder.files().size(), 2u);
    EXPECT_EQ(host::DiskFiles("", folder.path).read(document("save")), "old");
    EXPECT_THAT(folder.files(), ElementsAre("save"));
}

} // namespace
