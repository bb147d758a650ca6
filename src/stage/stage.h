/// The stage: the root of the display tree, its two clocks, and the way of a touch to its listeners.
///
/// A host feeds it time and input and takes draw lists from it. Including this header brings in every kind of node.
#pragma once

#include "stage/fonts.h"
#include "stage/image.h"
#include "stage/particles.h"
#include "stage/pictures.h"
#include "stage/random.h"
#include "stage/shapes.h"
#include "stage/text.h"

#include <map>

namespace stage {

struct DrawList;

class Stage {
public:
    /// The time between two per-frame events.
    static constexpr Millis frameTime{1000.0 / 30};
    /// Sums of thirds of a millisecond are not exact; what is this close to due is due.
    static constexpr Millis tolerance{0.001};

    Stage(const Files& files, Vec size, std::uint64_t seed);

    Vec size() const { return size_; }
    Vec centre() const { return size_ / 2; }
    /// Everything the game shows.
    Group& root() { return root_; }
    /// The host's own layer, over the root. A touch that begins on a listener here never reaches the game.
    Group& overlay() { return overlay_; }
    /// Game time since the start. It stands still while suspended.
    Millis now() const { return now_; }
    Random& random() { return random_; }
    Pictures& pictures() { return pictures_; }
    Fonts& fonts() { return fonts_; }
    /// A particle file, ".pex" or ".json", read once.
    std::shared_ptr<const EmitterParams> particles(const std::string& resource);

    /// Every touch goes to this node, then up through its groups, until it is released or removed.
    void setFocus(Node& node) { focus_ = node; }
    void releaseFocus() { focus_ = nullptr; }
    Node* focus() const { return focus_.get(); }

    /// Lets time pass. Of a stall, only a tenth of a second counts.
    void advance(Millis elapsed);
    void touch(const Touch& touch);
    /// True when a listener claimed the key.
    bool key(const KeyEvent& event) { return keyListeners_.call(event); }
    void lifecycle(Lifecycle event);
    bool suspended() const { return suspended_; }
    /// Replaces the list's content with the present picture, and tells what changed since the list was last drawn.
    /// Drawing never changes play.
    void draw(DrawList& list);

private:
    friend class Node;

    struct Timer {
        Ref<Node> owner;
        Action action;
        bool active = true;
    };
    struct Finger {
        Vec position;
        bool onOverlay = false;
    };

    void runTweens();
    void runTimers();
    void dispatch(const Touch& touch);
    static bool offerUnderFinger(Group& layer, const Touch& touch);
    static bool offerUpwards(const std::vector<Ref<Node>>& starts, const Touch& touch);

    const Files& files_;
    Vec size_;
    Random random_;
    Random particleRandom_;
    Pictures pictures_;
    Fonts fonts_;
    std::map<std::string, std::shared_ptr<const EmitterParams>> particleFiles_;

    Millis now_{};
    std::int64_t frames_ = 0;
    bool suspended_ = false;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::multimap<Millis, std::shared_ptr<Timer>> timers_;
    Listeners<> frameListeners_;
    Listeners<const Touch&> stageTouchListeners_;
    Listeners<const KeyEvent&> keyListeners_;
    Listeners<Lifecycle> lifecycleListeners_;
    std::map<int, Finger> fingers_;
    Ref<Node> focus_;

    std::vector<std::unique_ptr<Node>> removed_;
    std::uint64_t serials_ = 0;
    Group root_{*this};
    Group overlay_{*this};
};

} // namespace stage
