/// A host without a window: a stage on a simulated clock, with fakes for all that is outside, and a finger to play
/// with. Any number of them can run side by side.
#pragma once

#include "headless/fakes.h"
#include "stage/stage.h"

namespace headless {

/// The folder that holds the baked "resources", "host" and "packs": the one above the running program's. It is found
/// at the first call and kept, since in a mount namespace of its own the program's path may lead elsewhere.
std::filesystem::path buildFolder();

class Host {
public:
    explicit Host(Vec size = {720, 1280}, std::uint64_t seed = 1);

    Mailbox mailbox;
    MemoryFiles files{buildFolder() / "resources"};
    FakeClock clock;
    FakeConsole console;
    FakeAudio audio;
    FakeHttp http{mailbox, files};
    FakeArchives archives{mailbox, files, buildFolder() / "packs"};
    FakeDialogs dialogs;
    FakeAdNetwork videos{mailbox}, secondVideos{mailbox};
    FakeBanners banners;
    FakeAnalytics analytics;
    Stage stage;

    /// Runs after each step of time, for a tool that draws or checks the game as it goes.
    std::function<void()> afterStep;

    Platform platform();
    /// The same, but with other files, such as those of a real disk.
    Platform platform(Files& documents);

    /// Lets game time and the wall clock run, and replies arrive.
    void wait(Millis time);
    void frames(int count) { wait(Stage::frameTime * count); }
    /// Waits frame by frame; false when the limit passes first.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);

    /// None of these lets time pass.
    void press(Vec at, int finger = 0) { stage.touch({Phase::began, at, finger}); }
    void slide(Vec to, int finger = 0) { stage.touch({Phase::moved, to, finger}); }
    void lift(Vec at, int finger = 0) { stage.touch({Phase::ended, at, finger}); }
    /// The finger's end was never seen, and it was last seen at `at`.
    void cancel(Vec at, int finger = 0) { stage.touch({Phase::cancelled, at, finger}); }
    void tap(Vec at) { drag({at}); }
    void drag(const std::vector<Vec>& path);

    /// The topmost text that says exactly this and can be seen on the screen, if any.
    Text* findText(std::string_view text);
    /// The topmost image whose path ends like this and that can be seen on the screen, if any.
    Image* findImage(std::string_view pathEnd);
};

} // namespace headless
