/*
 * Builds short-lived nodes for the level's other concerns. Texts, stars and sprites go to the
 * shared effects layer, glitter and lightning into the group that the caller names. Except for the
 * stars, the new node is handed back, so that the caller can adjust it.
 */
#include "level/effects.h"

#include "level/level_scene.h"
#include "shell/lightning.h"

namespace level {

std::string pictureOf(Element element)
{
    return "image/interface/match3_elements/" + nameOf(element) + ".png";
}

Text& Effects::addMiniTxt(Vec position, std::string_view text, Color color, double size, TransientEffect effect)
{
    Text& words = layers_.fxLayer.add<Text>(text, size).at(position).gradient(white(), color);
    layers_.fxLayer.animate(words, std::move(effect));
    return words;
}

Text& Effects::addMiniTxt(Vec position, std::string_view text, Color color, double size, int ttl)
{
    // The y axis points down, so the negative speed makes the text rise.
    return addMiniTxt(position, text, color, size, {.ttl = ttl, .tty = -0.5});
}

Color Effects::warmColor()
{
    // Green and blue are drawn separately, from 0.2 upwards in tenths, and stay well below the
    // red.
    return {0.95, 0.1 + random_.between(1, 4) / 10.0, 0.1 + random_.between(1, 4) / 10.0};
}

void Effects::throwStars(Vec position, double ttr, double ttscale)
{
    const double step = 2 * scaleGraphics;
    // One speed is random, the other is a full step either way, so no star hangs still.
    for (int i = 0; i < 5; ++i)
        layers_.fxLayer.addStar(position, {3, random_.spread(step), random_.chance(0.5) ? step : -step, ttr, ttscale});
}

Sprite& Effects::addGfx(Vec position, const std::string& artName, double scale)
{
    return level_.game_art.addGfx(layers_.fxLayer, position, artName).scaled(scale);
}

Emitter& Effects::addGlitter(Group& parent, Vec position)
{
    return addEmitter(parent, position, "over").scaled(scl * 0.55);
}

Group& Effects::newLightning(Group& parent, Vec from, Vec to, Millis duration)
{
    auto& bundle = parent.add<GfxGroup>(1.0);
    // The bolts share both ends but jitter apart, which makes them look like one ragged flash.
    for (const double width : {5, 4, 3})
        addBolt(bundle, from, to, {.jitter = 14 * scl, .segments = 16, .width = width, .depth = 3});
    bundle.onFrame([&bundle] { bundle.turn(); });
    // The caller must not count on the returned group after this.
    bundle.after(duration, [&bundle] { bundle.remove(); });
    return bundle;
}

} // namespace level
