/*
 * Records a storyboard as a list of steps, then plays it against the stage's clock. The writing
 * methods change the last step, and then() opens another. Playing waits out a step's delay, runs
 * its start actions, reads the start values, moves the properties and runs the end actions. One
 * call may pass through several steps, and playing stops as soon as the node is gone.
 */
#include "stage/tween.h"

#include "stage/stage.h"

#include <utility>

namespace stage {

Tween::Tween(Node& node, Millis now, Millis time, Ease ease) : target_(node), node_(node), stepBegan_(now)
{
    // Opens the first step, so that steps_.back() exists for the methods that follow.
    then(time, ease);
}

Tween& Tween::to(double& property, double value)
{
    steps_.back().tracks.push_back({&property, value, false});
    return *this;
}

Tween& Tween::by(double& property, double change)
{
    steps_.back().tracks.push_back({&property, change, true});
    return *this;
}

Tween& Tween::from(double& property, double value)
{
    // The old value becomes the target: with alpha at 1, fadeFrom(0) sets 0 now and fades to 1.
    // The jump happens while writing, even for a later step.
    return to(property, std::exchange(property, value));
}

Tween& Tween::moveTo(Vec position)
{
    return xTo(position.x).yTo(position.y);
}

Tween& Tween::moveBy(Vec offset)
{
    return by(target_.x, offset.x).by(target_.y, offset.y);
}

Tween& Tween::xTo(double x)
{
    return to(target_.x, x);
}

Tween& Tween::yTo(double y)
{
    return to(target_.y, y);
}

Tween& Tween::yFrom(double y)
{
    return from(target_.y, y);
}

Tween& Tween::fadeTo(double alpha)
{
    return to(target_.alpha, alpha);
}

Tween& Tween::fadeFrom(double alpha)
{
    return from(target_.alpha, alpha);
}

Tween& Tween::scaleTo(double scale)
{
    return to(target_.xScale, scale).to(target_.yScale, scale);
}

Tween& Tween::scaleBy(double change)
{
    return by(target_.xScale, change).by(target_.yScale, change);
}

Tween& Tween::rotateTo(double degrees)
{
    return to(target_.rotation, degrees);
}

Tween& Tween::rotateBy(double degrees)
{
    return by(target_.rotation, degrees);
}

Tween& Tween::delay(Millis wait)
{
    // A step has one delay; a second call replaces it.
    steps_.back().delay = std::max(wait, Millis{});
    return *this;
}

Tween& Tween::onStart(Action action)
{
    steps_.back().onStart.push_back(std::move(action));
    return *this;
}

Tween& Tween::onDone(Action action)
{
    steps_.back().onDone.push_back(std::move(action));
    return *this;
}

Tween& Tween::then(Millis time, Ease ease)
{
    steps_.push_back({std::max(time, Millis{}), ease});
    return *this;
}

void Tween::thenRemove()
{
    // Holds its own Ref, so nothing happens if the node has already gone.
    onDone([node = node_] { node.remove(); });
}

Tween& Tween::forever()
{
    // With no time in any step, the loop in advance would go round without end.
    if (std::ranges::all_of(steps_, [](const Step& step) { return step.time + step.delay == Millis{}; }))
        throw std::logic_error("an endless tween must take some time");
    repeats_ = true;
    return *this;
}

Tween& Tween::tag(std::string name)
{
    tag_ = std::move(name);
    return *this;
}

void Tween::advance(Millis now)
{
    while (running()) {
        Step& step = steps_[current_];
        const Millis elapsed = now - stepBegan_ - step.delay;
        if (elapsed < -Stage::tolerance)
            return;
        // True from here until nextStep, so the start actions and start values are taken once per
        // step.
        if (!std::exchange(moving_, true)) {
            runAll(step.onStart);
            if (!running())
                return;
            // Read after the start actions, so what they change counts.
            for (Track& track : step.tracks)
                track.start = *track.property;
        }

        // Within the tolerance t is exactly 1, so properties land on their targets, and a step of
        // zero time never reaches the division.
        const bool done = elapsed >= step.time - Stage::tolerance;
        const double t = done ? 1 : eased(step.ease, elapsed / step.time);
        for (const Track& track : step.tracks)
            *track.property = std::lerp(track.start, track.relative ? track.start + track.value : track.value, t);
        if (!done)
            return;
        runAll(step.onDone);
        nextStep();
    }
}

bool Tween::quick() const
{
    if (!running() || !moving_)
        return false;
    const Step& step = steps_[current_];
    // The part of the step that one frame covers, at most 1. Over 350 ms it is about 0.095, so a
    // move of 100 units makes 9.5 a frame, above the 8 allowed.
    const double share = Stage::frameTime / std::max(step.time, Stage::frameTime);
    const auto most = [&](const double* property) {
        if (property == &target_.alpha)
            return 0.1;
        if (property == &target_.xScale || property == &target_.yScale)
            return 0.04;
        // In degrees, or else content units: a cloud that crosses the screen in ten seconds is not quick.
        return property == &target_.rotation ? 4.0 : 8.0;
    };
    return std::ranges::any_of(step.tracks, [&](const Track& track) {
        return std::abs(track.relative ? track.value : track.value - track.start) * share > most(track.property);
    });
}

void Tween::runAll(const std::vector<Action>& actions) const
{
    // Checked before each action, since an earlier one may have removed the node.
    for (const Action& action : actions)
        if (action && node_)
            action();
}

/// The next step begins when this one was due to end, so a storyboard takes as long on every display.
void Tween::nextStep()
{
    // Noticed at 360 ms, a step due to end at 350 still hands over at 350, and the next is 10 ms
    // in.
    stepBegan_ += steps_[current_].delay + steps_[current_].time;
    moving_ = false;
    if (++current_ == steps_.size()) {
        current_ = 0;
        ended_ = ended_ || !repeats_;
    }
}

} // namespace stage
