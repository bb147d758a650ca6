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

/// What the game is compared with: three full-screen pictures.
void showBare(stage::Stage& stage);

Frames bareFrames();
/// The last level, from its first move to its win window, with chains held and parts left to glow.
Frames levelFrames();
/// The map, with every house rebuilt, dragged from its foot to its top.
Frames mapFrames();
/// The longest frame of the change to each scene, which is the one that builds and first draws it.
std::vector<std::pair<std::string, double>> sceneBuilds();
/// Game time over real time, for the bot playing without drawing.
double simulationSpeed();

/// Launch and memory need a process of their own, which is this program again: `runProbe` there, the rest here.
void runProbe(const std::string& name);
double launchTime(bool bare);
/// In MB: the resident size after each location of a whole campaign, and last the peak. Bare has only the peak.
Samples memoryUse(bool bare);

} // namespace playtest::bench
