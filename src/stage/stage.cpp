/*
 * Drives time, touches and drawing for the node tree. Time advances from stop to stop, and at each
 * one tweens run first, then due timers, then frame listeners; removed nodes are destroyed only
 * after the last stop. A finger belongs to the overlay or to the game from its first touch until
 * it lifts. Drawing renders the root, then the overlay above it.
 */
#include "stage/stage.h"

#include "stage/draw_list.h"

#include <utility>

namespace stage {
namespace {

constexpr Millis longestStep = 100ms;
/// As a fraction of the screen's height: about a seventh of a board cell.
constexpr double longestDragStep = 0.01;

} // namespace

// Particles draw from a random sequence of their own, so that drawing leaves the game's sequence
// untouched.
Stage::Stage(const Files& files, Vec size, std::uint64_t seed)
    : files_(files), size_(size), random_(seed), particleRandom_(~seed), pictures_(files), fonts_(files)
{
}

std::shared_ptr<const EmitterParams> Stage::particles(const std::string& resource)
{
    auto& params = particleFiles_[resource];
    // A load that throws leaves the entry null, so the next call tries again.
    if (!params)
        params = std::make_shared<EmitterParams>(loadEmitterParams(files_, resource));
    return params;
}

void Stage::advance(Millis elapsed)
{
    if (suspended_)
        return;
    const Millis end = now_ + std::clamp(elapsed, Millis{}, longestStep);
    // Time stops at each timer and frame on its way, so they see the same clock on every display.
    do {
        // Multiplied out from the frame count, so that rounding errors do not add up.
        const Millis nextFrame = frameTime * static_cast<double>(frames_ + 1);
        const Millis nextTimer = timers_.empty() ? end : timers_.begin()->first;
        // From 0 to 50 ms with a timer at 20, the stops are 20, 33.3 and 50. The outer max keeps
        // an overdue timer from turning the clock back.
        now_ = std::max(now_, std::min({end, nextFrame, nextTimer}));
        runTweens();
        runTimers();
        if (now_ >= nextFrame - tolerance) {
            ++frames_;
            frameListeners_.call();
        }
    } while (now_ < end);
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void Stage::runTweens()
{
    // Callbacks may start tweens and so reallocate the vector: hence an index, and a count that
    // leaves newcomers to the next pass.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
        tweens_[i]->advance(now_);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->running(); });
}

void Stage::runTimers()
{
    while (!timers_.empty() && timers_.begin()->first <= now_ + tolerance) {
        // Taken out of the map before its action runs, since the action may add timers. One that
        // is already due runs in this same loop.
        const auto timer = std::move(timers_.extract(timers_.begin()).mapped());
        if (std::exchange(timer->active, false) && timer->owner)
            timer->action();
    }
}

void Stage::touch(const Touch& touch)
{
    if (touch.phase == Phase::began) {
        const bool onOverlay = offerUnderFinger(overlay_, touch);
        fingers_[touch.id] = {touch.position, onOverlay};
        if (!onOverlay)
            dispatch(touch);
        return;
    }

    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end())
        return;
    const Finger last = found->second;
    found->second.position = touch.position;
    if (touch.lifted())
        fingers_.erase(found);
    if (last.onOverlay)
        return;

    // A fast drag comes in short steps, so that it visits everything it crosses.
    const Vec way = touch.position - last.position;
    // On a stage 600 high a step is at most 6, so a drag of 20 takes 4: three moves in between,
    // then the touch itself.
    const int steps = static_cast<int>(std::ceil(way.length() / (size_.y * longestDragStep)));
    for (int step = 1; step < steps; ++step)
        dispatch({Phase::moved, last.position + way * step / steps, touch.id});
    // A finger that lifts away from its last position first reports a move there.
    if (touch.lifted() && steps > 0)
        dispatch({Phase::moved, touch.position, touch.id});
    dispatch(touch);
}

void Stage::dispatch(const Touch& touch)
{
    const bool consumed = focus_ ? offerUpwards({focus_}, touch) : offerUnderFinger(root_, touch);
    if (!consumed)
        stageTouchListeners_.call(touch);
}

bool Stage::offerUnderFinger(Group& layer, const Touch& touch)
{
    std::vector<Ref<Node>> hits;
    layer.hitTest(touch.position, hits);
    return offerUpwards(hits, touch);
}

/// The whole way is fixed first, since listeners move and remove nodes.
bool Stage::offerUpwards(const std::vector<Ref<Node>>& starts, const Touch& touch)
{
    std::vector<Node*> way;
    // Climbing stops at a node already on the way, because its groups are there too. Hits A and B
    // in one group G give A, G, G's groups, then B.
    for (const Ref<Node>& start : starts)
        for (Node* node = start.get(); node && std::ranges::find(way, node) == way.end(); node = node->parent())
            way.push_back(node);
    return std::ranges::any_of(way, [&](Node* node) { return node->touchListeners_.call(touch); });
}

void Stage::lifecycle(Lifecycle event)
{
    // Set before the listeners run, so they already see the new state. Other events leave it
    // alone.
    if (event == Lifecycle::suspend || event == Lifecycle::resume)
        suspended_ = event == Lifecycle::suspend;
    lifecycleListeners_.call(event);
}

void Stage::draw(DrawList& list)
{
    list.restart(size_);
    list.keptReady = pictures_.keptReady();
    const Canvas canvas{list, particleRandom_};
    root_.render(canvas);
    overlay_.render(canvas);
    list.findChanges();
    list.lively = list.lively || !fingers_.empty() ||
                  std::ranges::any_of(tweens_, [](const auto& tween) { return tween->quick(); });
}

} // namespace stage
