#include "real_shell.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace shell;

/// A process that does nothing but earn gold, and so save. It tells of each save that has ended.
class Saver {
public:
    explicit Saver(const host::Path& documents)
    {
        int ends[2];
        if (pipe(ends) != 0 || (process_ = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (process_ == 0)
            saveForEver(documents, ends[1]);
        close(ends[1]);
        reports_ = ends[0];
    }
    ~Saver() { close(reports_); }

    /// Gives the gold of the last save that it told of.
    int killAfterFirstSave(std::chrono::microseconds wait)
    {
        int gold = 0;
        const auto hear = [&] { return read(reports_, &gold, sizeof gold) > 0; };
        hear();
        std::this_thread::sleep_for(wait);
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        while (hear()) {
        }
        return gold;
    }

private:
    [[noreturn]] static void saveForEver(const host::Path& documents, int reports) noexcept
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        host::DiskFiles files(headless::buildFolder() / "resources", documents);
        host::Background background;
        RealShell game(files, background);
        do
            game.shell.add_gold(1);
        while (write(reports, &game.shell.login_obj.gold, sizeof(int)) > 0);
        _exit(1);
    }

    pid_t process_ = 0;
    int reports_ = 0;
};

using Killed = DiskRig;

TEST_F(Killed, TwoHundredTimesWhileSavingTheProfileStaysWhole)
{
    PlayerProfile veteran;
    for (const HouseId house : allHouses())
        veteran.items.insert({{house.winKey(), 1}, {house.starsKey(), 3}});
    files.write("raduva_v3", encodeProfile(veteran));

    Random random(1);
    for (int round = 0, gold = 0; round < 200; ++round) {
        const int told = Saver(folder.path).killAfterFirstSave(random.between(0, 5000) * 1us);
        const auto found = decodeProfile(files.read(document("raduva_v3")));
        ASSERT_TRUE(found) << "kill " << round;
        ASSERT_EQ(found->items, veteran.items);
        ASSERT_GT(told, gold);
        gold = found->gold;
        ASSERT_THAT(gold, testing::AnyOf(told, told + 1));
    }
    const host::DiskFiles nextLaunch({}, folder.path);
    EXPECT_THAT(folder.files(), testing::ElementsAre("loader_data", "raduva_v3"));
}

} // namespace
