/*
 * Gets its figures from processes of their own: a child prints them behind a mark, and the parent
 * picks the marked lines out of its output. The parent goes through `ask` for this program or
 * `askBare` for the bare one, both ending in `figuresOf`; in the child, `runProbe` chooses the
 * work and `report` prints. Launch times can be had by subtraction since parent and child read one
 * clock.
 */
#include "host/camera.h"
#include "host/desktop.h"
#include "host/window.h"
#include "playtest/bench/measures.h"
#include "playtest/bot.h"
#include "support/scratch_folder.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

namespace playtest::bench {
namespace {

/// A probe's figures stand behind this, among whatever else the game prints.
constexpr std::string_view mark = "figure ";

Samples figuresOf(const std::string& command, const std::string& what)
{
    FILE* output = popen(command.c_str(), "r");
    Samples figures;
    for (char line[4096]; output && std::fgets(line, sizeof line, output);)
        if (std::string_view(line).starts_with(mark))
            figures.push_back(toNumber(line + mark.size()).value());
    // `pclose` is called only on a pipe that was opened, and before the check for figures, so the
    // pipe is closed even when none came. Its status must be 0, so a probe that raises SIGTERM has
    // to leave its window loop and exit normally. Callers may take `front()` of the result
    // unchecked.
    if (!output || pclose(output) != 0 || figures.empty())
        throw std::runtime_error(what + " failed");
    return figures;
}

/// The bare program lies beside this one.
Samples askBare(const std::string& arguments)
{
    const auto bare = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bare";
    return figuresOf(fmt::format("exec {} {}", bare.string(), arguments), "bare " + arguments);
}

/// The same clock in every process.
double now()
{
    return Millis(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The field is named with its colon, as the file has it, and gives 0 when it isn't found. The file
// counts in kB: 204800 gives 200.
double megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

void reportFirstFrame(host::Window& window, Stage& stage)
{
    int turns = 0;
    window.run(stage, [&] {
        // The second call comes once the loop has gone round, with the first frame behind it.
        if (++turns == 2) {
            report(now());
            std::raise(SIGTERM);
        }
    });
}

void probeLaunch()
{
    host::Window window("Skarvel", screen, host::findGameData() / "resources/icon.png");
    const ScratchFolder documents;
    host::Desktop desktop(host::findGameData(), documents.path, screen);
    const app::App game(desktop.stage(), desktop.platform());
    reportFirstFrame(window, desktop.stage());
}

void drawCampaign(host::Camera& camera)
{
    // The windowless game is silent, so a second shell holds the real sounds.
    const ScratchFolder documents;
    host::Desktop desktop(host::findGameData(), documents.path, screen);
    Shell sounds(desktop.stage(), desktop.platform(), {});
    for (const auto& file : std::filesystem::directory_iterator(host::findGameData() / "resources/sounds"))
        sounds.sound_play(file.path().stem());

    LevelRig game(screen);
    game.launch();
    game.afterStep = [&, steps = 0]() mutable {
        constexpr int stepsPerDraw = 120;
        if (steps++ % stepsPerDraw == 0)
            camera.draw(game.stage);
        // Emptied at each step, or these records would grow through the campaign and be counted as
        // the game's memory.
        game.console.lines.clear();
        game.audio.played.clear();
    };
    Bot bot(game, 1);
    for (const Location location : locations) {
        if (!bot.playUntil([&] { return !bot.nextHouse() || bot.nextHouse()->loc > location; }, 24h))
            throw std::runtime_error("the campaign is stuck");
        report(megabytes("VmRSS:"));
    }
}

} // namespace

void report(double figure)
{
    fmt::print("{}{}\n", mark, figure);
}

Samples ask(const std::string& probe)
{
    // The path holds this process's own id because the shell resolves it, and "self" would mean
    // the shell there.
    return figuresOf(fmt::format("exec /proc/{}/exe bench --probe {}", getpid(), probe), "the probe " + probe);
}

void runProbe(const std::string& name)
{
    // Both drivers must be chosen before a window or camera is made. The `false` keeps a driver
    // that the caller has already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    if (name == "launch")
        return probeLaunch();
    if (name.starts_with("idle-"))
        return probeIdle(name.substr(5));
    // Reached by "memory": one figure for each location, then the peak, which `reportMemory`
    // expects last.
    host::Camera camera;
    drawCampaign(camera);
    report(megabytes("VmHWM:"));
}

Turns launchTimes()
{
    Turns turns;
    for (int turn = 0; turn < 7; ++turn) {
        double began = now();
        // A child that reports 5350 after a start at 5000 took 350 ms, the start of its process
        // included.
        turns.bare.push_back(askBare("launch").front() - began);
        began = now();
        turns.game.push_back(ask("launch").front() - began);
    }
    return turns;
}

double bareFrameTime()
{
    return askBare("frames 300").front();
}

Turns memoryUse()
{
    Turns turns;
    turns.bare = askBare("memory");
    turns.game = ask("memory");
    turns.bare.push_back(askBare("memory").front());
    return turns;
}

} // namespace playtest::bench
