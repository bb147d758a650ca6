/// A storyboard for one node: steps that follow one another, each moving some properties over some time.
///
///     spark.tween(350ms, Ease::inQuad).moveTo(target).then(250ms).fadeTo(0).onDone(grant).thenRemove();
///
/// A tween ends with its node. The reference is for writing the storyboard only; a running tween is reached by its tag.
#pragma once

#include "stage/easing.h"
#include "stage/geometry.h"
#include "stage/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace stage {

class Node;

using Action = std::function<void()>;

class Tween {
public:
    Tween(Node& node, Millis now, Millis time, Ease ease);

    /// Any number that lives as long as the node. The start value is read when the step starts.
    Tween& to(double& property, double value);
    Tween& by(double& property, double change);
    /// Sets the property at once, and brings it back to what it was.
    Tween& from(double& property, double value);

    Tween& moveTo(Vec position);
    Tween& moveBy(Vec offset);
    Tween& xTo(double x);
    Tween& yTo(double y);
    Tween& yFrom(double y);
    Tween& fadeTo(double alpha);
    Tween& fadeFrom(double alpha);
    Tween& scaleTo(double scale);
    Tween& scaleBy(double change);
    Tween& rotateTo(double degrees);
    Tween& rotateBy(double degrees);

    /// These apply to the step being written. `onStart` runs after the delay.
    Tween& delay(Millis wait);
    Tween& onStart(Action action);
    Tween& onDone(Action action);

    /// Begins the next step.
    Tween& then(Millis time, Ease ease = Ease::linear);
    void thenRemove();
    /// After the last step, the first comes again.
    Tween& forever();
    /// For `Node::cancelTweens`.
    Tween& tag(std::string name);

private:
    friend class Node;
    friend class Stage;

    struct Track {
        double* property;
        double value;
        bool relative;
        double start = 0;
    };
    struct Step {
        Millis time;
        Ease ease;
        Millis delay{};
        std::vector<Track> tracks;
        std::vector<Action> onStart, onDone;
    };

    bool running() const { return !ended_ && node_; }
    /// It moves so far in a thirtieth of a second that the steps would show.
    bool quick() const;
    void advance(Millis now);
    void runAll(const std::vector<Action>& actions) const;
    void nextStep();

    /// For writing the storyboard, which is harmless even when the node has just been removed.
    Node& target_;
    Ref<Node> node_;
    std::vector<Step> steps_;
    std::string tag_;
    std::size_t current_ = 0;
    Millis stepBegan_;
    bool moving_ = false;
    bool repeats_ = false;
    bool ended_ = false;
};

} // namespace stage
