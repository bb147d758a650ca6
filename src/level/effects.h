/// The small effects that the level's concerns share: floating texts, sparks, glitter and lightning. A service that
/// the others call; it hears no event.
#pragma once

#include "level/concern.h"

namespace level {

/// The picture of an element's piece.
std::string pictureOf(Element element);

class Effects : Concern {
public:
    using Concern::Concern;

    /// Fades from white at the top to the colour; it rises unless the effect says otherwise.
    Text& addMiniTxt(Vec position, std::string_view text, Color color, double size, TransientEffect effect);
    Text& addMiniTxt(Vec position, std::string_view text, Color color, double size, int ttl);
    Color warmColor();

    /// Five stars that fly apart.
    void throwStars(Vec position, double ttr = 10, double ttscale = 0.04);
    /// An effect of the art registry, which goes when it has played.
    Sprite& addGfx(Vec position, const std::string& artName, double scale = 1);
    /// The glitter that carries something across the screen; the caller moves and removes it.
    Emitter& addGlitter(Group& parent, Vec position);
    /// A bundle of bolts that flickers, and removes itself after its duration.
    Group& newLightning(Group& parent, Vec from, Vec to, Millis duration);
};

} // namespace level
