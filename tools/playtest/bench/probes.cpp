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

void report(double figure)
{
    fmt::print("{}{}\n", mark, figure);
}

Samples ask(const std::string& probe)
{
    const std::string command = fmt::format("exec /proc/{}/exe bench --probe {}", getpid(), probe);
    FILE* output = popen(command.c_str(), "r");
    Samples figures;
    for (char line[4096]; output && std::fgets(line, sizeof line, output);)
        if (std::string_view(line).starts_with(mark))
            figures.push_back(toNumber(line + mark.size()).value());
    if (!output || pclose(output) != 0 || figures.empty())
        throw std::runtime_error("the probe " + probe + " failed");
    return figures;
}

/// The same clock in every process.
double now()
{
    return Millis(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
        if (++turns == 2) {
            report(now());
            std::raise(SIGTERM);
        }
    });
}

void probeLaunch(bool bare)
{
    host::Window window("Skarvel", screen, host::findGameData() / "resources/icon.png");
    if (bare) {
        headless::Host plain(screen);
        showBare(plain.stage);
        return reportFirstFrame(window, plain.stage);
    }
    const ScratchFolder documents;
    host::Desktop desktop(host::findGameData(), documents.path, screen);
    const app::App game(desktop.stage(), desktop.platform());
    reportFirstFrame(window, desktop.stage());
}

void drawBare(host::Camera& camera)
{
    headless::Host plain(screen);
    showBare(plain.stage);
    for (int frame = 0; frame < 30; ++frame)
        camera.draw(plain.stage);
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

void runProbe(const std::string& name)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    const bool bare = name.ends_with("bare");
    if (name.starts_with("launch"))
        return probeLaunch(bare);
    host::Camera camera;
    bare ? drawBare(camera) : drawCampaign(camera);
    report(megabytes("VmHWM:"));
}

double launchTime(bool bare)
{
    Samples times;
    for (int run = 0; run < 7; ++run) {
        const double began = now();
        times.push_back(ask(bare ? "launch-bare" : "launch").front() - began);
    }
    return times.quantile(0.5);
}

Samples memoryUse(bool bare)
{
    return ask(bare ? "memory-bare" : "memory");
}

} // namespace playtest::bench
