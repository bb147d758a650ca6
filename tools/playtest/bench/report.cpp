#include "playtest/bench/measures.h"
#include "playtest/commands.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace bench;

void print(std::string_view figure, double value, std::string_view unit, std::string_view target, bool met)
{
    fmt::print("{:<44}{:>8.2f} {:<4}{:<34}{}\n", figure, value, unit, target, met ? "met" : "MISSED");
    std::fflush(stdout);
}

void atMost(std::string_view figure, double value, double limit, std::string_view unit, std::string_view basis = {})
{
    print(figure, value, unit, fmt::format("at most {:.4g} {}", limit, basis), value <= limit);
}

void reportFrames()
{
    const double bare = bareFrames().whole.quantile(0.5);
    const std::string basis = fmt::format("(3 x bare, {:.2f})", bare);
    const Frames level = levelFrames(), map = mapFrames();
    atMost("own work per frame, median", level.own.quantile(0.5), 0.5, "ms");
    atMost("own work per frame, 99th percentile", level.own.quantile(0.99), 2, "ms");
    atMost("whole frame, level, median", level.whole.quantile(0.5), 3 * bare, "ms", basis);
    atMost("whole frame, map, median", map.whole.quantile(0.5), 3 * bare, "ms", basis);
    atMost("most draw calls in a frame", std::max(level.drawCalls.quantile(1), map.drawCalls.quantile(1)), 60, "");
    atMost("worst frame while the map scrolls by", map.whole.quantile(1), 33, "ms");
}

void reportLoading()
{
    const double bare = launchTime(true);
    atMost("launch to first frame", launchTime(false), 1.5 * bare, "ms", fmt::format("(1.5 x bare, {:.0f})", bare));
    for (const auto& [scene, time] : sceneBuilds())
        atMost("building and first draw: " + scene, time, 100, "ms");
}

void reportMemory()
{
    const double bare = memoryUse(true).back();
    const Samples game = memoryUse(false);
    atMost("peak memory over 80 levels", game.back(), bare + 120, "MB", fmt::format("(bare, {:.0f}, + 120)", bare));
    fmt::print("memory after 20, 40, 60 and 80 levels: {:.0f} MB\n", fmt::join(game.begin(), game.end() - 1, ", "));
}

} // namespace

int benchmark(const std::string& probe)
{
    if (!probe.empty()) {
        runProbe(probe);
        return 0;
    }
    reportFrames();
    reportLoading();
    const double speed = simulationSpeed();
    print("play without drawing, times real time", speed, "", "at least 300", speed >= 300);
    reportMemory();
    return 0;
}

} // namespace playtest
