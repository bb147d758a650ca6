/// The benchmark's measurements, all at 720 x 1280 with the real renderer. Times are in milliseconds.
#pragma once

#include "stage/stage.h"

namespace playtest::bench {

inline constexpr stage::Vec screen{720, 1280};

struct Samples : std::vector<double> {
    /// 0.5 gives the median, 1 the largest.
    double quantile(double fraction) const;
};

/// One entry in each list for every frame.
struct Frames {
    /// Everything but the driver's drawing: input, game logic, the draw list, loading pictures, batching.
    Samples own;
    Samples whole;
    Samples drawCalls;
};

/// The last level, from its first move to its win window, with chains held and parts left to glow.
Frames levelFrames();
/// The map, with every house rebuilt, dragged from its foot to its top.
Frames mapFrames();
/// The longest frame of the change to each scene, which is the one that builds and first draws it.
std::vector<std::pair<std::string, double>> sceneBuilds();
/// In MB: what the driver holds for pictures, a few seconds into each scene.
std::vector<std::pair<std::string, double>> textureMemory();
/// Game time over real time, for the bot playing without drawing.
double simulationSpeed();

/// The figures of the game and of the bare program, taken in turns so that both see the machine alike.
struct Turns {
    Samples bare, game;
};

/// Launch and memory need a process of their own, which is this program again: `runProbe` there, the rest here. What
/// the game is held against is the program `bare` beside this one: a window with three full-screen pictures and 150
/// sprites, which draws before it loads.
void runProbe(const std::string& name);
/// In a probe: prints a figure for `ask`.
void report(double figure);
/// Runs a probe of this program and gathers what it reports. Throws when it fails.
Samples ask(const std::string& probe);
/// Until the first frame is shown.
Turns launchTimes();
/// The median of the bare program's frames, each drawn to its end.
double bareFrameTime();
/// In MB: for the game the resident size after each location of a whole campaign, and last the peak; the bare
/// program's peak before and after.
Turns memoryUse();
struct Reading {
    std::string document, shape;
    double time;
};
/// For each kind of document, of the largest that it may be: the slowest reading of the shapes that a reading may
/// stumble on, and that shape.
std::vector<Reading> documentReadings();
inline constexpr std::string_view tableCopy = "a table's copy";

/// The game in a window left alone on a scene ("title", "map", "level" or "first-level"), measuring its share of a
/// core and what it draws.
void probeIdle(const std::string& scene);
/// Medians of turns.
struct Idle {
    std::string scene;
    /// The process's time on the processor over the time on the clock.
    double cores;
    /// Of the frames that draw anything: the share of the screen that each draws, on average, and how many a second.
    double drawnShare, drawnRate;
};
std::vector<Idle> idleUse();

} // namespace playtest::bench
