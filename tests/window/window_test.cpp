#include "headless/host.h"
#include "support/zip_of.h"
#include "window/desk.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <thread>

namespace {

using namespace window;
using testing::HasSubstr;

/// The share of the screen that differs.
double change(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after)
{
    return std::transform_reduce(before.begin(), before.end(), after.begin(), 0.0, std::plus(), std::not_equal_to()) /
           before.size();
}

/// A drawn scene, as against the black between two scenes or the splash.
bool isColorful(const std::vector<unsigned long>& pixels)
{
    return std::set(pixels.begin(), pixels.end()).size() > pixels.size() / 4;
}

/// The packs that the title fetches on a first start are in place once the loader data has been saved twice.
bool packsInPlace(Process& game)
{
    return game.output().find("Loader data saved") != game.output().rfind("Loader data saved");
}

TEST(RealWindow, AFirstLaunchPlaysThroughToTheFirstChainAndSavesWhenClosed)
{
    Desk desk;
    Process& game = desk.launch();
    ASSERT_TRUE(eventually([&] { return packsInPlace(game); })) << game.output();
    const stage::Vec gear{59, 59}, soundSwitch{59, 207}, playButton{360, 867};
    const auto switchedSound = [&] { return desk.click(soundSwitch), exists(desk.documents() / "settings"); };
    ASSERT_FALSE(exists(desk.documents() / "settings"));
    desk.pressKey("Escape");
    ASSERT_TRUE(eventually([&] { return desk.click(gear), eventually(switchedSound, std::chrono::seconds(2)); }));

    const auto title = desk.glance();
    ASSERT_TRUE(isColorful(title));
    ASSERT_TRUE(eventually([&] { return desk.click(playButton), change(title, desk.glance()) > 0.95; }));
    ASSERT_TRUE(eventually([&] { return isColorful(desk.glance()); })) << game.output();

    const auto printed = [&](const char* text) { return game.output().find(text) != std::string::npos; };
    const stage::Vec firstHouse{585, 1015}, startButton{360, 912};
    ASSERT_TRUE(eventually([&] { return desk.click(firstHouse), desk.click(startButton), printed("LEVEL"); }));
    const std::vector<stage::Vec> underTheFinger{{271, 872}, {360, 872}, {449, 872}};
    ASSERT_TRUE(eventually([&] { return desk.drag(underTheFinger), printed("Tutor used and removed"); }));

    const auto save = desk.documents() / "raduva_v3";
    EXPECT_TRUE(remove(save));
    desk.closeWindow();
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    std::string saved;
    std::getline(std::ifstream(save), saved);
    EXPECT_THAT(saved, HasSubstr(R"("3elm_tutor":1)"));
}

// The desktop hides the window while the button is held down on PLAY, and the button goes up meanwhile: the game
// never sees the release, and presses nothing, whether it had the keyboard's focus or not.
TEST(RealWindow, AButtonHeldWhileTheWindowIsHiddenIsNotPressed)
{
    Desk desk;
    Process& game = desk.launch();
    ASSERT_TRUE(eventually([&] { return packsInPlace(game); })) << game.output();
    desk.pressKey("Escape");
    const stage::Vec playButton{360, 867};
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    // The title fades in after the splash, and is only compared once it stands.
    const auto standing = [&] {
        std::vector<unsigned long> seen = desk.glance();
        EXPECT_TRUE(eventually(
            [&] {
                pause();
                const auto before = std::exchange(seen, desk.glance());
                return change(before, seen) < 0.5;
            },
            std::chrono::seconds(10)));
        return seen;
    };
    for (const bool focused : {true, false}) {
        desk.focus(focused);
        const auto title = standing();
        desk.hold(playButton);
        pause();
        desk.hide();
        pause();
        desk.letGo();
        pause();
        desk.show();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_LT(change(title, desk.glance()), 0.5) << "the map came, focused " << focused;
    }
    const auto title = desk.glance();
    EXPECT_TRUE(eventually([&] { return desk.click(playButton), change(title, desk.glance()) > 0.95; }));
}

TEST(RealWindow, SignalsEndItWithASave)
{
    Desk desk;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        Process& game = desk.launch();
        const auto save = desk.documents() / "raduva_v3";
        ASSERT_TRUE(eventually([&] { return remove(save); }));
        game.signal(number);
        EXPECT_EQ(game.exitCode(), 0) << game.output();
        EXPECT_TRUE(remove(save)) << number;
    }
}

TEST(RealWindow, ASignalEndsItAtOnceWithASaveWhileAnAlertIsOpen)
{
    using Steady = std::chrono::steady_clock;
    Desk desk;
    // A pack of 100,000 entries, which the game refuses and then plays on.
    std::vector<support::ZipEntry> entries;
    for (int i = 0; i < 100'000; ++i)
        entries.push_back({"houses/many/" + std::to_string(i) + ".png", "x"});
    create_directories(desk.documents());
    std::ofstream(desk.documents() / "part1.zip") << support::zipOf(entries);

    Process& game = desk.launch();
    const auto printed = [&](const char* text) { return game.output().find(text) != std::string::npos; };
    ASSERT_TRUE(eventually([&] { return printed("ZIP Error!") && printed("Loader data saved"); })) << game.output();
    EXPECT_FALSE(exists(desk.documents() / "houses/many"));

    // Measured against the screen before the first click, so that a slow answer to it is not taken for none.
    const auto changedOnClick = [&](stage::Vec at, double share) {
        const auto before = desk.glance();
        return eventually([&] {
            desk.click(at);
            return eventually([&] { return change(before, desk.glance()) > share; }, std::chrono::seconds(2));
        });
    };
    const stage::Vec playButton{360, 867}, goldPlate{640, 55}, rateButton{483, 1068};
    ASSERT_TRUE(changedOnClick(playButton, 0.95));
    // A scene that fades in, or a window that slides in, takes a click once it stands still.
    const auto settled = [&] {
        const auto before = desk.glance();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return change(before, desk.glance()) < 0.02;
    };
    ASSERT_TRUE(eventually([&] { return isColorful(desk.glance()) && settled(); })) << game.output();
    ASSERT_TRUE(changedOnClick(goldPlate, 0.3));
    ASSERT_TRUE(eventually(settled));
    // The card dims the whole screen, and goes when it is answered.
    const stage::Vec noButton{490, 727};
    ASSERT_TRUE(changedOnClick(rateButton, 0.9)) << game.output();
    ASSERT_TRUE(changedOnClick(noButton, 0.9)) << game.output();
    ASSERT_TRUE(changedOnClick(rateButton, 0.9)) << game.output();

    const auto save = desk.documents() / "raduva_v3";
    ASSERT_TRUE(remove(save));
    const auto signalled = Steady::now();
    game.signal(SIGTERM);
    // A blocking alert held the exit until it was answered; the bound leaves room for a loaded machine.
    EXPECT_TRUE(eventually([&] { return !game.running(); }, std::chrono::seconds(3)));
    EXPECT_LT(Steady::now() - signalled, std::chrono::seconds(3));
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_TRUE(exists(save));
}

TEST(CommandLine, EachMistakeGetsOneClearLine)
{
    const support::ScratchFolder folder;
    const std::string game = headless::buildFolder() / "bin/skarvel", strayCopy = folder.path / "bin/skarvel";
    create_directory(folder.path / "bin");
    std::filesystem::copy_file(game, strayCopy);
    const std::string pipe = folder.path / "pipe", notJson = folder.path / "notes.txt", huge = folder.path / "huge";
    mkfifo(pipe.c_str(), 0600);
    std::ofstream(notJson) << "sounds: off\n";
    std::ofstream(huge) << "{";
    std::filesystem::resize_file(huge, 3L << 30);
    const std::string repeatedKey = folder.path / "twice.json", longKey(10'000, 'k');
    std::ofstream(repeatedKey) << fmt::format(R"({{"{}": 1, "{}": 2}})", longKey, longKey);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{game, "--colour"}, "--colour"},
        {{game, "--screen", "wide"}, "like 720x1280"},
        {{game, "--screen", "1280x720"}, "9:16 to 3:4"},
        {{game, "--config", "absent.json"}, "absent.json"},
        {{game, "--config", notJson}, "JSON"},
        {{game, "--config", pipe}, "not a plain file"},
        {{game, "--config", "/dev/zero"}, "not a plain file"},
        {{game, "--config", huge}, "larger than"},
        {{game, "--config", folder.path / std::string(10'000, 'c')}, ": File name too long"},
        {{game, "--config", repeatedKey}, "\" is given twice"},
        {{game, "--screen", std::string(10'000, '9')}, "not \"999"},
        {{game, "--" + std::string(10'000, 'u')}, "not expected: --uuu"},
        {{game}, "no display"},
        {{"DISPLAY=:4999", game}, "cannot reach the display"},
        {{strayCopy}, "resources are missing"},
    };
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER"});
        Process process(command, folder.path / "log");
        EXPECT_EQ(process.exitCode(), 1) << complaint;
        EXPECT_THAT(process.output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(process.output(), '\n'), 1) << process.output();
        // A long name in it is cut, and the reason kept.
        EXPECT_LT(process.output().size(), 250) << process.output();
    }
}

} // namespace
