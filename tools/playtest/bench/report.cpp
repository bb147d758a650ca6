/*
 * Prints the benchmark as a table, one row for each figure with its target and verdict.
 * `benchmark` runs the chosen parts in a fixed order; each takes its measurements and hands them
 * to `atMost`, or to `print` where there is no upper limit to hold. A missed target shows only in
 * the text, as the exit code stays 0. Given a probe's name, the process is a child that prints
 * bare figures and no table.
 */
#include "playtest/bench/measures.h"
#include "playtest/commands.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace bench;

void print(std::string_view figure, double value, std::string_view unit, std::string_view target,
           std::string_view verdict)
{
    fmt::print("{:<44}{:>8.2f} {:<4}{:<34}{}\n", figure, value, unit, target, verdict);
    // Measurements take long, so each row is pushed out as soon as it is known, even into a pipe.
    std::fflush(stdout);
}

void atMost(std::string_view figure, double value, double limit, std::string_view unit, std::string_view basis = {})
{
    // The limit itself still passes. The comparison uses the unrounded values, so a row may read
    // as equal to its target and yet be missed.
    print(figure, value, unit, fmt::format("at most {:.4g} {}", limit, basis), value <= limit ? "met" : "MISSED");
}

void reportFrames()
{
    // Bare takes its turns before, between and after the game's.
    Samples bare{{bareFrameTime()}};
    const Frames level = levelFrames();
    bare.push_back(bareFrameTime());
    const Frames map = mapFrames();
    bare.push_back(bareFrameTime());
    // Bare times of 4, 5 and 9 ms give 5, and so a limit of 15 ms for a whole frame; one disturbed
    // turn doesn't shift it.
    const double bareMedian = bare.quantile(0.5);
    const std::string basis = fmt::format("(3 x bare, {:.2f})", bareMedian);
    atMost("own work per frame, median", level.own.quantile(0.5), 0.5, "ms");
    atMost("own work per frame, 99th percentile", level.own.quantile(0.99), 2, "ms");
    // Pointers, because the braced list would otherwise copy all the samples.
    for (const auto& [scene, frames] : {std::pair{"level", &level}, {"map", &map}}) {
        const double median = frames->whole.quantile(0.5);
        atMost(fmt::format("whole frame, {}, median", scene), median, 3 * bareMedian, "ms", basis);
        print("  as a share of bare's", median / bareMedian, "x", "", "");
    }
    // The largest sample is held to the limit, so a single frame with 61 calls misses it.
    atMost("most draw calls in a frame, level", level.drawCalls.quantile(1), 60, "");
    atMost("most draw calls in a frame, map", map.drawCalls.quantile(1), 60, "");
    atMost("worst frame while the map scrolls by", map.whole.quantile(1), 33, "ms");
}

void reportLoading()
{
    const Turns launches = launchTimes();
    const double bare = launches.bare.quantile(0.5), game = launches.game.quantile(0.5);
    atMost("launch to first frame", game, 1.3 * bare, "ms", fmt::format("(1.3 x bare, {:.0f})", bare));
    // Judged by the same comparison as the row above, so that rounding in the division can't make
    // the two disagree. With bare at 200 ms and the game at 250, the limit is 260 and the share
    // 1.25.
    print("  as a share of bare's", game / bare, "x", "at most 1.3", game <= 1.3 * bare ? "met" : "MISSED");
    for (const auto& [scene, time] : sceneBuilds())
        atMost("building and first draw: " + scene, time, 100, "ms");
}

void reportTextures()
{
    for (const auto& [scene, megabytes] : textureMemory()) {
        const std::string figure = "texture memory: " + scene;
        if (scene == "map")
            atMost(figure, megabytes, 40, "MB");
        else
            print(figure, megabytes, "MB", "", "");
    }
}

void reportMemory()
{
    const Turns turns = memoryUse();
    const double bare = turns.bare.quantile(0.5);
    const Samples& game = turns.game;
    atMost("peak memory over 80 levels", game.back(), bare + 90, "MB", fmt::format("(bare, {:.0f}, + 90)", bare));
    print("  beyond bare's", game.back() - bare, "MB", "", "");
    // The last entry is the peak, which has its own row above, so it is left out here.
    fmt::print("memory after 20, 40, 60 and 80 levels: {:.0f} MB\n", fmt::join(game.begin(), game.end() - 1, ", "));
}

void reportIdle()
{
    const std::map<std::string, double> mostShare{{"title", 0.6}, {"map", 0.25}, {"level", 1}};
    double mapCores = 0;
    // The map has to come before "first-level", whose limit is the map's own figure and would
    // still be 0 otherwise. Any other scene needs an entry in `mostShare`, or `at` throws.
    for (const auto& [scene, cores, drawnShare, drawnRate] : idleUse()) {
        const std::string figure = "idle, share of a core: " + scene;
        // Where only the lesson's hand moves, the level costs no more than the map.
        if (scene == "first-level")
            atMost(figure, cores, mapCores, "", "(the map's)");
        else
            atMost(figure, cores, mostShare.at(scene), "");
        if (scene == "map")
            mapCores = cores;
        print("  drawn a frame, share of the screen", 100 * drawnShare, "%", "", "");
        print("  frames drawn a second", drawnRate, "", "", "");
    }
}

void reportDocuments()
{
    // A table may be four times the size of the other documents.
    for (const auto& [document, shape, time] : documentReadings())
        atMost(fmt::format("reading {}: {}", document, shape), time, document == tableCopy ? 250 : 100, "ms");
}

} // namespace

int benchmark(const std::string& probe, const std::string& only)
{
    // A probe returns before any row is printed, since its output is read by the parent process.
    if (!probe.empty()) {
        runProbe(probe);
        return 0;
    }
    const auto part = [&](std::string_view name, void (*report)()) {
        if (only.empty() || only == name)
            report();
    };
    part("frames", reportFrames);
    part("loading", reportLoading);
    part("textures", reportTextures);
    // A second piece of "frames": asking for that part alone runs both.
    part("frames", [] {
        const double speed = simulationSpeed();
        // Here more is better, so `atMost` doesn't fit.
        print("play without drawing, times real time", speed, "", "at least 300", speed >= 300 ? "met" : "MISSED");
    });
    part("memory", reportMemory);
    part("idle", reportIdle);
    part("documents", reportDocuments);
    return 0;
}

} // namespace playtest
