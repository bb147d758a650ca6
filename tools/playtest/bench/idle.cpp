#include "app/app.h"
#include "host/desktop.h"
#include "host/window.h"
#include "playtest/bench/measures.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>

#include <csignal>
#include <ctime>

namespace playtest::bench {
namespace {

using namespace stage;
using support::ScratchFolder;
using Steady = std::chrono::steady_clock;

/// "level" is the first level with dragons, with every lesson seen; "first-level" is level 1 as a new player meets it,
/// with the lesson's hand moving over the board.
constexpr std::array idleScenes{"title", "map", "level", "first-level"};
/// Long enough for the splash to be tapped away and the scene to be built and settled.
constexpr Millis settling = 7s;
constexpr Millis measuring = 6s;
constexpr int turns = 3;
constexpr int idleLevel = 2;

double processSeconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

void tap(Stage& stage, Vec position)
{
    stage.touch({Phase::began, position});
    stage.touch({Phase::ended, position});
}

/// Brings the game from its splash to the scene, as a player who then puts the device down.
void goTo(std::string_view scene, app::App& game)
{
    if (scene == "map") {
        game.shell.show_map();
    } else if (scene == "first-level") {
        game.shell.set_lvl(1);
        game.shell.load_house_stats(game.shell.login_obj.cur_loc);
        game.shell.director.changeScene(shell::SceneName::screenGame);
    } else if (scene == "level") {
        for (const char* lesson :
             {"3elm_tutor", "part_tutor", "drake_showed", "magnet_showed", "mstick_showed", "robot_showed"})
            game.shell.login_obj.items[lesson] = 1;
        // The first level with dragons, which move while the board waits.
        game.shell.set_lvl(idleLevel);
        game.shell.load_house_stats(game.shell.login_obj.cur_loc);
        game.shell.director.changeScene(shell::SceneName::screenGame);
    }
}

} // namespace

void probeIdle(const std::string& scene)
{
    host::Window window("Skarvel", screen, host::findGameData() / "resources/icon.png");
    const ScratchFolder documents;
    host::Desktop desktop(host::findGameData(), documents.path, screen);
    app::App game(desktop.stage(), desktop.platform());
    Stage& stage = desktop.stage();

    enum class Step { splash, title, settling, measuring } step = Step::splash;
    const auto began = Steady::now();
    auto measureFrom = began;
    double cpuFrom = 0, drawn = 0;
    int drawnFrames = 0;
    window.run(stage, [&] {
        desktop.deliverReplies();
        const Millis since = Steady::now() - began;
        if (step == Step::splash && since > 2s) {
            tap(stage, stage.centre());
            step = Step::title;
        } else if (step == Step::title && since > 3500ms) {
            goTo(scene, game);
            step = Step::settling;
        } else if (step == Step::settling && since > settling) {
            measureFrom = Steady::now();
            cpuFrom = processSeconds();
            step = Step::measuring;
        } else if (step == Step::measuring && Steady::now() - measureFrom > measuring) {
            const double wall = std::chrono::duration<double>(Steady::now() - measureFrom).count();
            report((processSeconds() - cpuFrom) / wall);
            report(drawnFrames ? drawn / drawnFrames : 0);
            report(drawnFrames / wall);
            std::raise(SIGTERM);
        } else if (step == Step::measuring && window.lastFrame().changed) {
            drawn += window.lastFrame().drawnShare;
            ++drawnFrames;
        }
    });
}

std::vector<Idle> idleUse()
{
    std::map<std::string, std::array<Samples, 3>> figures;
    // In turns, so that whatever else the machine does falls on every scene alike.
    for (int turn = 0; turn < turns; ++turn)
        for (const char* scene : idleScenes) {
            const Samples reported = ask(fmt::format("idle-{}", scene));
            for (std::size_t i = 0; i < 3; ++i)
                figures[scene][i].push_back(reported.at(i));
        }
    std::vector<Idle> medians;
    for (const char* scene : idleScenes) {
        const auto& [cores, drawn, rate] = figures[scene];
        medians.push_back({scene, cores.quantile(0.5), drawn.quantile(0.5), rate.quantile(0.5)});
    }
    return medians;
}

} // namespace playtest::bench
