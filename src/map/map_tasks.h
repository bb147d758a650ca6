/// What the map does by itself, frame by frame: it scrolls to a house just won, and rebuilds it.
#pragma once

#include "art/registry.h"
#include "map/world.h"

#include <deque>

namespace map {

/// One frame's step; false when the task has ended.
using MapTask = std::function<bool()>;

/// Runs its tasks one at a time, in the order queued, with a frame's rest before each.
class MapTaskRunner {
public:
    void queue(MapTask task) { queue_.push_back(std::move(task)); }
    bool busy() const { return !queue_.empty(); }
    void step();

private:
    std::deque<MapTask> queue_;
    bool started_ = false;
};

/// Ends near the target, given in the world's frame, or at an end of the map.
MapTask scrollTo(World& world, double ty);
/// The ruins vanish in a puff, and the house fades in.
MapTask rebuildHouse(Shell& shell, art::ArtRegistry& game_art, World& world, MapHouse& house);

} // namespace map
