/*
 * Sorts the quads of a draw list into batches that can each be drawn in one call. `build` leaves
 * out what shows nothing and trims pictures to their ink, `add` settles the material, and
 * `batchFor` finds a batch to join without changing what lies over what. Pieces know their batch
 * by its index only, so `pieces_` and `batches_` must be cleared together. The vertices are
 * written last, when the size of each batch is known.
 */
#include "host/render/batcher.h"

#include <optional>

namespace host {
namespace {

using namespace stage;

/// From this share of the screen on, a cheaper way to fill a quad is worth a draw call of its own.
constexpr double largeShare = 0.04;
/// How many batches back a quad looks for one to join.
constexpr std::size_t lookBack = 12;

VertexColor blend(VertexColor a, VertexColor b, double t)
{
    if (a != b)
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<std::uint8_t>(a[i] + (b[i] - a[i]) * t + 0.5);
    return a;
}

/// The part of the quad that shows the picture's ink.
std::optional<Quad> clipped(const Quad& quad, const Box& ink)
{
    const Box& uv = quad.uv;
    if (!uv.overlaps(ink))
        return std::nullopt;
    Quad part = quad;
    part.uv = {std::max(uv.left, ink.left), std::max(uv.top, ink.top), std::min(uv.right, ink.right),
               std::min(uv.bottom, ink.bottom)};
    if (part.uv.size() == uv.size())
        return part;
    // Corner 0 is the top left, 1 the top right and 3 the bottom left. If the ink begins a quarter
    // of the way across, s is 0.25 for corners 0 and 3, which move in by that much of the top
    // edge.
    const Vec across = quad.corners[1] - quad.corners[0], down = quad.corners[3] - quad.corners[0];
    for (std::size_t i = 0; i < 4; ++i) {
        const double s = ((i == 1 || i == 2 ? part.uv.right : part.uv.left) - uv.left) / uv.width();
        const double t = ((i >= 2 ? part.uv.bottom : part.uv.top) - uv.top) / uv.height();
        part.corners[i] = quad.corners[0] + across * s + down * t;
        part.colors[i] = blend(blend(quad.colors[0], quad.colors[1], s), blend(quad.colors[3], quad.colors[2], s), t);
    }
    return part;
}

bool isOpaque(const Quad& quad, const Patch* patch)
{
    return (!patch || patch->opaque) && quad.mask < 0 &&
           std::ranges::all_of(quad.colors, [](VertexColor color) { return color[3] == 255; });
}

bool covers(const Quad& quad, const Box& screen)
{
    const Box box = quad.bounds();
    // The bounds of a turned quad are larger than what it fills, so they would prove nothing about
    // the screen.
    const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
    return upright && box.joined(screen).size() == box.size();
}

std::array<Vertex, 4> cornersOf(const Quad& quad, const Box& uv)
{
    const auto vertex = [&](std::size_t i, float u, float v) {
        return Vertex{static_cast<float>(quad.corners[i].x), static_cast<float>(quad.corners[i].y), u, v,
                      quad.colors[i]};
    };
    return {vertex(0, uv.left, uv.top), vertex(1, uv.right, uv.top), vertex(2, uv.right, uv.bottom),
            vertex(3, uv.left, uv.bottom)};
}

bool showsAnything(const MaskUse& mask, const PictureCache& pictures)
{
    const bool flattened = std::isnan(mask.toUv.origin.x);
    return !flattened && pictures.patchFor(mask);
}

} // namespace

void Batcher::build(const DrawList& list, const PictureCache& pictures)
{
    pieces_.clear();
    batches_.clear();
    sharedPage_ = pictures.firstPage();
    const Box screen{0, 0, list.contentSize.x, list.contentSize.y};
    for (const Quad& quad : list.quads) {
        if (quad.mask >= 0 && !showsAnything(list.masks[quad.mask], pictures))
            continue;
        if (!quad.texture)
            add(quad, nullptr, screen);
        else if (const Patch* patch = pictures.patchFor(quad, list.pixelsPerUnit))
            if (const auto inked = clipped(quad, patch->ink))
                add(*inked, patch, screen);
    }
    writeVertices();
}

void Batcher::add(const Quad& quad, const Patch* patch, const Box& screen)
{
    const Box box = quad.bounds();
    if (!box.overlaps(screen))
        return;
    const bool large = box.width() * box.height() >= largeShare * screen.width() * screen.height();
    const bool solid = large && isOpaque(quad, patch);
    // Nothing drawn before this quad can show through it, so the batches start over from here.
    if (solid && covers(quad, screen)) {
        pieces_.clear();
        batches_.clear();
    }
    if (patch && patch->slot.lease)
        sharedPage_ = patch->slot.page->id();

    // A small plain quad samples the white corner of a shared page, so that it can join the
    // pictures there; a large one does without a texture. Likewise only large quads give up
    // blending, since that splits batches. On a screen of 1000 by 500, large begins at 20000
    // square units, such as 200 by 100.
    const unsigned plainPage = large ? 0 : sharedPage_;
    const Material material{patch ? patch->slot.page->id() : plainPage, !solid, quad.grey, quad.brightness, quad.mask};
    pieces_.push_back({cornersOf(quad, patch ? patch->toPage()(quad.uv) : Atlas::white), batchFor(material, box)});
    Batch& batch = batches_[pieces_.back().batch];
    batch.box = batch.box.joined(box);
    ++batch.quads;
}

/// A quad may be drawn earlier than its turn as long as it passes nothing that it overlaps.
std::size_t Batcher::batchFor(const Material& material, const Box& box)
{
    // The material is compared before the overlap, because quads within a batch keep the list's
    // order. With batches A and B, a quad of A's material joins A if it is clear of B's box;
    // otherwise it would slip beneath B, so a new batch begins.
    for (std::size_t back = 1; back <= std::min(lookBack, batches_.size()); ++back) {
        const std::size_t index = batches_.size() - back;
        if (batches_[index].material == material)
            return index;
        if (batches_[index].box.overlaps(box))
            break;
    }
    batches_.push_back({material, box});
    return batches_.size() - 1;
}

void Batcher::writeVertices()
{
    std::vector<std::size_t> next;
    std::size_t count = 0;
    // Turns the counts into starts: batches of 2 quads and 1 quad start at 0 and 12, with 18
    // vertices in all. Each start then moves on as pieces are written, which keeps their order
    // within the batch.
    for (const Batch& batch : batches_) {
        next.push_back(count);
        count += 6 * batch.quads;
    }
    vertices_.resize(count);
    for (const Piece& piece : pieces_)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            vertices_[next[piece.batch]++] = piece.corners[corner];
}

} // namespace host
