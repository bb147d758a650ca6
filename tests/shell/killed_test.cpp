/*
 * Checks that a saved profile survives the end of its process, whether by SIGKILL at a random
 * moment or by SIGTERM during a transfer. Saver and Terminated both fork a child that plays a real
 * shell on the test's folder, and a pipe tells the parent how far the child has come. The parent
 * sends the signal, reaps the child, and reads what is left on the disk. The children never return
 * into the test: they leave through _exit or by a signal.
 */
#include "real_shell.h"
#include "shell/art_loader.h"
#include "support/silent_port.h"

#include <fmt/core.h>

#include <sys/prctl.h>
#include <sys/stat.h>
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
        // The parent must give up its writing end, or the reading loop after the kill would never
        // see the end of the pipe.
        close(ends[1]);
        reports_ = ends[0];
    }
    ~Saver() { close(reports_); }

    /// Gives the gold of the last save that it told of.
    int killAfterFirstSave(std::chrono::microseconds wait)
    {
        int gold = 0;
        const auto hear = [&] { return read(reports_, &gold, sizeof gold) > 0; };
        // Blocks until the first save has been reported, so the random wait starts from a game
        // that is already saving.
        hear();
        std::this_thread::sleep_for(wait);
        kill(process_, SIGKILL);
        // Once the child is reaped it can write no more, so what the pipe still holds is final.
        waitpid(process_, nullptr, 0);
        // Reports may have piled up during the wait. Each read overwrites gold, and the end of the
        // pipe leaves it alone, so the last report stays.
        while (hear()) {
        }
        return gold;
    }

private:
    // As it is noexcept, an exception ends the child at once instead of unwinding into the test's
    // copy of the stack.
    [[noreturn]] static void saveForEver(const host::Path& documents, int reports) noexcept
    {
        // Without this a child would go on saving after a test process that died before its kill.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        host::DiskFiles files(headless::buildFolder() / "resources", documents);
        host::Background background;
        RealShell game(files, background);
        // The report follows the save, so a kill between the two leaves one more gold on the disk
        // than was told.
        do
            game.shell.add_gold(1);
        while (write(reports, &game.shell.login_obj.gold, sizeof(int)) > 0);
        _exit(1);
    }

    pid_t process_ = 0;
    int reports_ = 0;
};

using Killed = DiskRig;
using Steady = std::chrono::steady_clock;

// The one thing the signal handler touches, in the type that a handler may portably write.
volatile std::sig_atomic_t terminated = 0;

/// A game that begins a transfer and, on SIGTERM, ends as the desktop's does: it saves, and then its host goes.
class Terminated {
public:
    Terminated(const host::Path& documents, const Settings& settings, const std::function<void(Shell&)>& begin)
    {
        int ends[2];
        if (pipe(ends) != 0 || (process_ = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (process_ == 0)
            playUntilTerminated(documents, settings, begin, ends[1]);
        close(ends[1]);
        // Waits for the child's word that its transfer has begun. Should the child end early, the
        // read returns as well, because the parent's writing end is closed.
        char begun = 0;
        read(ends[0], &begun, 1);
        close(ends[0]);
    }

    /// The time from SIGTERM to the end, or nothing when it had not ended well within `patience`.
    std::optional<Steady::duration> terminate(Steady::duration patience)
    {
        const auto signalled = Steady::now();
        kill(process_, SIGTERM);
        int status = 0;
        // Asks without blocking, so that a child that hangs can be given up after the patience and
        // killed.
        while (waitpid(process_, &status, WNOHANG) == 0) {
            if (Steady::now() - signalled > patience) {
                kill(process_, SIGKILL);
                waitpid(process_, nullptr, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(5ms);
        }
        // An end by a signal or with another exit code counts as no proper end, just like running
        // out of patience.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        return Steady::now() - signalled;
    }

private:
    [[noreturn]] static void playUntilTerminated(const host::Path& documents, const Settings& settings,
                                                 const std::function<void(Shell&)>& begin, int told) noexcept
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Set before the parent hears anything, so SIGTERM cannot arrive while its default action
        // would still end the process unsaved.
        std::signal(SIGTERM, [](int) { terminated = 1; });
        {
            // These live in a block of their own because _exit runs no destructors. Leaving the
            // block takes down the game, then the background work, then the files, and that time
            // is part of what terminate measures.
            host::DiskFiles files(headless::buildFolder() / "resources", documents);
            host::Background background;
            RealShell game(files, background, settings);
            begin(game.shell);
            // Time for the transfer to reach what holds it.
            for (const auto end = Steady::now() + 300ms; Steady::now() < end; std::this_thread::sleep_for(1ms))
                background.deliver();
            write(told, "!", 1);
            while (!terminated) {
                background.deliver();
                std::this_thread::sleep_for(1ms);
            }
            game.shell.onSystem(Lifecycle::exit);
        }
        _exit(0);
    }

    pid_t process_ = 0;
};

TEST_F(Killed, TwoHundredTimesWhileSavingTheProfileStaysWhole)
{
    PlayerProfile veteran;
    for (const HouseId house : allHouses())
        veteran.items.insert({{house.winKey(), 1}, {house.starsKey(), 3}});
    // With entries for all houses the profile is long, which gives a kill more writing to
    // interrupt.
    files.write("raduva_v3", encodeProfile(veteran));

    // A fixed seed gives the same series of waits in each run.
    Random random(1);
    for (int round = 0, gold = 0; round < 200; ++round) {
        const int told = Saver(folder.path).killAfterFirstSave(random.between(0, 5000) * 1us);
        const auto found = decodeProfile(files.read(document("raduva_v3")));
        ASSERT_TRUE(found) << "kill " << round;
        ASSERT_EQ(found->items, veteran.items);
        // Each game goes on from the gold saved in the round before, so even a single save must
        // tell of more.
        ASSERT_GT(told, gold);
        gold = found->gold;
        // If 7 was told, the disk holds 7, or 8 when the kill fell between a save and its report.
        ASSERT_THAT(gold, testing::AnyOf(told, told + 1));
    }
    // Made for its constructor alone: after a new start on this folder, nothing but the two
    // documents may remain from 200 broken-off saves.
    const host::DiskFiles nextLaunch({}, folder.path);
    EXPECT_THAT(folder.files(), testing::ElementsAre("loader_data", "raduva_v3"));
}

TEST_F(Killed, ByASignalItSavesAndEndsWhateverATransferIsDoing)
{
    const support::ScratchFolder held;
    // Opening a pipe to read it blocks until someone opens it to write, which nobody does here, so
    // these transfers hang.
    for (const char* name : {"part1.zip", "prms.tsv", "houses.tsv"})
        mkfifo((held.path / name).c_str(), 0600);
    const std::string pipes = host::folderUrl(held.path);
    // It takes connections, and never answers.
    const support::SilentPort silent(8);
    const std::string silentUrl = fmt::format("http://127.0.0.1:{}/", silent.port());

    const auto fetchPack = [](Shell& shell) { ArtLoader(shell, {miniaturesPack}); };
    const auto refresh = [](Shell& shell) { shell.onSystem(Lifecycle::start); };
    const std::tuple<const char*, Settings, std::function<void(Shell&)>> transfers[] = {
        {"a pack from a pipe", {.content_url = pipes}, fetchPack},
        {"tables from a pipe", {.data_url = pipes}, refresh},
        {"a pack from a host that never answers", {.content_url = silentUrl}, fetchPack},
        {"a pack that is a pipe", {}, [&](Shell& shell) {
             // Here the pipe lies in the documents folder, in the place of a pack left by an
             // earlier run. It is made in the child and stays there, so this case comes last.
             mkfifo((folder.path / miniaturesPack).c_str(), 0600);
             fetchPack(shell);
         }}};
    for (const auto& [transfer, settings, begin] : transfers) {
        // Each case has to write the profile anew, or the file of the case before would pass for
        // its save.
        std::filesystem::remove(folder.path / "raduva_v3");
        // Before, the game ended only when the pipe was opened at its other end.
        const auto ended = Terminated(folder.path, settings, begin).terminate(5s);
        ASSERT_TRUE(ended) << transfer;
        // The bound leaves room for a loaded machine.
        EXPECT_LT(*ended, 2s) << transfer;
        EXPECT_TRUE(exists(folder.path / "raduva_v3")) << transfer;
    }
}

} // namespace
