/// One frame's picture as a flat list of quads, back to front: all that a renderer needs to know of the stage.
#pragma once

#include "stage/geometry.h"
#include "stage/texture.h"

#include <array>

namespace stage {

class Random;
struct Mask;

/// Premultiplied. The texture is multiplied by it and blended with (one, one minus source alpha), so an alpha of 0
/// makes a quad additive without a change of state.
using VertexColor = std::array<std::uint8_t, 4>;

struct Quad {
    /// A parallelogram in content units: top left, top right, bottom right, bottom left.
    std::array<Vec, 4> corners;
    std::array<VertexColor, 4> colors;
    /// None for plain colour.
    const Texture* texture = nullptr;
    /// The part of the texture to show, in fractions of its size.
    Box uv{0, 0, 1, 1};
    /// Applied to the texture before the colour: 1 takes all its hue; brightness is added to each channel.
    float grey = 0, brightness = 0;
    /// An index into `DrawList::masks`, or -1.
    int mask = -1;
};

/// Scales a quad's opacity by the texture's red channel, clamped at its edges.
struct MaskUse {
    const Texture* texture;
    /// From content units to fractions of the texture's size.
    Transform toUv;
};

/// Valid until the stage is next given time or input.
struct DrawList {
    /// Set by the renderer, so that texts are as sharp as its screen allows.
    double pixelsPerUnit = 1;
    Vec contentSize;
    std::vector<Quad> quads;
    std::vector<MaskUse> masks;
    /// Pictures that a later frame may need without warning.
    std::vector<const Texture*> keptReady;
};

/// What a picture or a shape is painted with.
struct Brush {
    const Texture* texture = nullptr;
    Box uv{0, 0, 1, 1};
    Color top, bottom;
    bool additive = false;
    double grey = 0, brightness = 0;
};

/// Where a node draws itself: its own frame, with the opacity and the mask of the groups above it.
struct Canvas {
    DrawList& list;
    /// A stream of its own, so that drawing never changes play.
    Random& random;
    Transform transform;
    double alpha = 1;
    int mask = -1;

    Canvas within(const Transform& inner, double opacity = 1) const
    {
        return {list, random, transform * inner, alpha * opacity, mask};
    }
    Canvas maskedBy(const Mask& picture) const;
    /// Adds a quad, unless it lies off the screen.
    void paint(const Box& box, const Brush& brush) const;
};

} // namespace stage
