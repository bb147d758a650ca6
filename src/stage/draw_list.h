/// One frame's picture as a flat list of quads, back to front: all that a renderer needs to know of the stage.
#pragma once

#include "stage/geometry.h"
#include "stage/texture.h"

#include <array>
#include <functional>
#include <memory>

namespace stage {

class Random;
struct Mask;

/// Within the screen: the boxes that touch are joined, and then the nearest until there are few. Past a share of the
/// screen, it is the screen.
std::vector<Box> joinedBoxes(std::vector<Box> boxes, const Box& screen);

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
    /// The node that painted it, so that a quad can be found again in the next frame.
    std::uint64_t owner = 0;

    /// Around its corners.
    Box bounds() const;
};

/// Scales a quad's opacity by the texture's red channel, clamped at its edges.
struct MaskUse {
    const Texture* texture;
    /// From content units to fractions of the texture's size.
    Transform toUv;
};

/// Valid until the stage is next given time or input. It remembers the frame before, so as to tell what changed.
struct DrawList {
    /// Set by the renderer, so that texts are as sharp as its screen allows.
    double pixelsPerUnit = 1;
    Vec contentSize;
    std::vector<Quad> quads;
    std::vector<MaskUse> masks;
    /// Pictures that a later frame may need without warning.
    std::vector<const Texture*> keptReady;

    /// Where the picture may differ from that of the list before, in content units; ignored when `changedAll`.
    /// Outside these boxes, drawing the list gives the pixels that drawing the list before gave.
    std::vector<Box> changed;
    /// So at first, and whenever the content size or the pixels per unit change.
    bool changedAll = true;
    /// A finger is down, or something moves faster than 30 steps a second can show smoothly.
    bool lively = false;
    /// Where a quad can change pixels, when a renderer knows better than its `bounds`: a picture's clear margins
    /// are not drawn. Empty for nothing.
    std::function<Box(const Quad&)> shownPart;

    /// Keeps the content as the frame before, and empties the list for the next.
    void restart(Vec size);
    /// Fills `changed` by comparing the content with the frame before.
    void findChanges();
    /// Counts every quad that shows one of these pictures, or is masked by one, as changed where it is: their pixels
    /// came in anew after the changes were found.
    void changedPictures(const std::vector<const Texture*>& pictures);

private:
    struct Before {
        /// These are of the last frame whose changes were found, the others of the frame before this one.
        Vec contentSize;
        double pixelsPerUnit = 0;
        std::vector<Quad> quads;
        std::vector<MaskUse> masks;
        std::vector<Box> shown;
        /// A texture shares its allocation with its count, so holding it weakly keeps its address from a new one
        /// even once it is gone: a quad's texture is the same as before when its address is.
        std::vector<std::weak_ptr<const Texture>> textures;
    };

    bool sameQuad(const Quad& old, const Quad& now) const;
    void keepTextures();

    Before before_;
    /// The `shownPart` of each quad, and the textures, for the next frame.
    std::vector<Box> shown_;
    std::vector<std::weak_ptr<const Texture>> textures_;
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
    std::uint64_t owner = 0;

    Canvas within(const Transform& inner, double opacity = 1) const
    {
        return {list, random, transform * inner, alpha * opacity, mask, owner};
    }
    Canvas maskedBy(const Mask& picture) const;
    /// Adds a quad, unless it lies off the screen.
    void paint(const Box& box, const Brush& brush) const;
};

} // namespace stage
