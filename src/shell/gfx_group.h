/// Short-lived decorations, and the one rule by which they move, fade and go. Every step is counted in frames.
#pragma once

#include "stage/stage.h"

#include <list>

namespace shell {

struct TransientEffect {
    /// Frames until it fades, or with `ttt` until it ends.
    int ttl = 0;
    /// The steps of each frame: across, down, in degrees, and the fraction by which it shrinks.
    double ttx = 0, tty = 0, ttr = 0, ttscale = 0;
    /// Timed: it neither moves nor fades.
    bool ttt = false;
    /// A step of its own, such as a bolt's flicker.
    std::function<void(const TransientEffect&)> turnHandler;
};

/// A layer that may hold anything. A turn moves the children that were given an effect, and removes the sprites that
/// have stopped playing.
class GfxGroup : public stage::Placeable<GfxGroup, stage::Group> {
public:
    /// `imageScale` is the scale at which `addGfxImage` shows pictures.
    GfxGroup(stage::Stage& stage, double imageScale) : Placeable(stage), imageScale_(imageScale) {}

    /// Set by an owner that is being torn down; from then on the layer does nothing.
    bool _dead = false;

    /// Puts a node under the rule, until the rule or anyone else removes it.
    void animate(stage::Node& node, TransientEffect effect) { effects_.emplace_back(node, std::move(effect)); }
    void addGfxImage(const stage::FilePath& picture, stage::Vec position, TransientEffect effect);
    /// One of the three star pictures, at random.
    void addStar(stage::Vec position, TransientEffect effect);
    /// Once a frame, by the owner.
    void turn();

private:
    double imageScale_;
    std::list<std::pair<stage::Ref<stage::Node>, TransientEffect>> effects_;
};

} // namespace shell
