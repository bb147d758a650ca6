/*
 * Moves, shrinks and fades the registered nodes by one step per `turn`, then drops the entries
 * whose nodes are gone. Other code may remove a node at any time, because the list holds
 * references that are tested before use.
 */
#include "shell/gfx_group.h"

#include <fmt/core.h>

namespace shell {
namespace {

using namespace stage;

// From full opacity, a node takes 135 frames to fall below `fadedOut`.
constexpr double fadePerFrame = 0.95;
constexpr double fadedOut = 0.001;

/// False when the effect has ended.
bool step(Node& node, TransientEffect& effect)
{
    node.rotation += effect.ttr;
    node.xScale *= 1 - effect.ttscale;
    node.yScale *= 1 - effect.ttscale;

    bool animating = true;
    if (effect.ttt) {
        // With `ttl` 3 the effect runs three steps and ends on the third.
        animating = effect.ttl-- > 1;
    } else {
        node.moveTo(node.position() + Vec{effect.ttx, effect.tty});
        if (effect.ttl > 0)
            --effect.ttl;
        else if (node.alpha < fadedOut)
            animating = false;
        else
            node.alpha *= fadePerFrame;
    }
    if (effect.turnHandler)
        effect.turnHandler(effect);
    return animating;
}

} // namespace

void GfxGroup::addGfxImage(const FilePath& picture, Vec position, TransientEffect effect)
{
    if (!_dead)
        animate(add<Image>(picture).at(position).scaled(imageScale_), std::move(effect));
}

void GfxGroup::addStar(Vec position, TransientEffect effect)
{
    const int kind = stage().random().between(1, 3);
    addGfxImage(fmt::format("image/particles/stars{}.png", kind), position, std::move(effect));
}

void GfxGroup::turn()
{
    if (_dead || !alive())
        return;
    for (auto& [node, effect] : effects_)
        if (node && !step(*node, effect))
            node.remove();
    // Entries are erased after the loop, since erasing the current one inside it would invalidate
    // the iteration.
    effects_.remove_if([](const auto& entry) { return !entry.first; });
    for (Sprite* sprite : children<Sprite>())
        if (!sprite->isPlaying())
            sprite->remove();
}

} // namespace shell
