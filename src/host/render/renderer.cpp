/*
 * Draws a stage into a picture kept between frames, and renews just the boxes of pixels that may
 * differ from the frame before. `draw` has the stage fill `list_`, loads the pictures, batches the
 * quads, lets `pixelsToDraw` compare them with the record of the last frame, then clears and draws
 * each box through `drawBatches`. The order matters: `drawBatches` reads `drawn_` by the index of
 * the batcher's calls, which fits only after `pixelsToDraw` has run on the same build. Content
 * counts downwards from the top, the boxes to draw upwards from the bottom, as OpenGL does.
 */
#include "host/render/renderer.h"

#include "stage/stage.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstring>
#include <utility>

namespace host {

using namespace stage;

// Content of 400 by 300 on a surface of 1000 by 600 gets the scale 2, the smaller of 2.5 and 2,
// and the box from 100, 0 to 900, 600. An odd pixel left over goes to the right or the bottom, as
// the left and the top are rounded down.
Box fitted(Vec content, Vec surface)
{
    const double scale = std::min(surface.x / content.x, surface.y / content.y);
    const double width = std::round(content.x * scale), height = std::round(content.y * scale);
    const double left = std::floor((surface.x - width) / 2), top = std::floor((surface.y - height) / 2);
    return {left, top, left + width, top + height};
}

Renderer::Renderer(Keeping keeping) : keeping_(keeping)
{
    // The callback reads `pixelsPerUnit` when it is called, so `draw` sets that before the stage
    // is walked. It holds `this`, so the renderer has to stay at the address where it was made.
    list_.shownPart = [this](const Quad& quad) { return pictures_.shownPart(quad, list_.pixelsPerUnit); };
#ifdef M_MMAP_THRESHOLD
    // Otherwise every thread that has decoded a picture keeps the memory for good.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    glGenBuffers(1, &buffer_);
    // The attribute pointers refer to the buffer bound at this moment, and `draw` uploads through
    // the same binding, so it stays bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Colours count as already multiplied by their alpha: half-transparent white is 0.5 in all
    // four channels, and over black it gives 0.5, not 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteFramebuffers(1, &keptFramebuffer_);
    glDeleteTextures(1, &kept_);
    glDeleteBuffers(1, &buffer_);
}

FrameStats Renderer::draw(Stage& stage, Vec surface)
{
    const auto began = std::chrono::steady_clock::now();
    const Box view = fitted(stage.size(), surface);
    list_.pixelsPerUnit = view.height() / stage.size().y;
    stage.draw(list_);
    const Millis loadTime = pictures_.prepare(list_);
    list_.changedPictures(pictures_.replaced());
    batcher_.build(list_, pictures_);
    const std::vector<Box> boxes = pixelsToDraw(surface, view);
    const Millis ownTime = std::chrono::steady_clock::now() - began - loadTime;
    FrameStats stats{batcher_.batches().size(), 0, ownTime, loadTime, pictures_.bytes()};
    stats.lively = list_.lively;
    for (const Batch& batch : batcher_.batches())
        stats.quads += batch.quads;
    if (boxes.empty())
        return stats;

    if (keeping_ == Keeping::apart)
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
    glViewport(view.left, surface.y - view.bottom, view.width(), view.height());
    const std::vector<Vertex>& vertices = batcher_.vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    // A full redraw goes without the scissor, so that its clear blackens the bars beside the view
    // too: a clear heeds the scissor but not the viewport.
    const bool whole = boxes.size() == 1 && boxes.front().size() == surface;
    if (!whole)
        glEnable(GL_SCISSOR_TEST);
    const double scale = view.height() / list_.contentSize.y;
    for (const Box& box : boxes) {
        if (!whole)
            glScissor(box.left, box.top, box.width(), box.height());
        glClear(GL_COLOR_BUFFER_BIT);
        // In content units, with a unit to spare.
        drawBatches({(box.left - view.left) / scale - 1, (surface.y - box.bottom - view.top) / scale - 1,
                     (box.right - view.left) / scale + 1, (surface.y - box.top - view.top) / scale + 1});
        stats.drawnShare += box.width() * box.height() / (surface.x * surface.y);
    }
    // A scissor left on would also cut the copy in `present`.
    glDisable(GL_SCISSOR_TEST);
    if (keeping_ == Keeping::apart)
        glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
    stats.changed = true;
    return stats;
}

void Renderer::present()
{
    if (!keptFramebuffer_)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shownFramebuffer_);
    const auto width = static_cast<GLint>(keptSize_.x), height = static_cast<GLint>(keptSize_.y);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
}

namespace {

/// When one corner in a call lies beyond the screen, the software driver takes all of the call's quads through its
/// clipping, where a quad's pixels depend on what else the call holds: some come out a shade otherwise. A corner on the
/// edge itself, or a hair within it, lies within.
bool reachesOut(const Vertex* first, std::size_t count, Vec size)
{
    // Narrowed like the vertices, so that a corner on the edge rounds the same way and does not
    // compare as beyond it.
    const float width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    return std::any_of(first, first + count, [&](const Vertex& vertex) {
        return vertex.x < 0 || vertex.x > width || vertex.y < 0 || vertex.y > height;
    });
}

} // namespace

// Compares this frame's calls with those of the last. For calls within the screen it relies on
// `list_.changed`; clipped calls are matched here by their content, and the quads of those without
// a match are added.
std::vector<Box> Renderer::pixelsToDraw(Vec surface, const Box& view)
{
    std::vector<DrawnBatch> before = std::exchange(drawn_, {});
    std::vector<Vertex> verticesBefore = std::exchange(drawnVertices_, batcher_.vertices());
    // Counts vertices here, six to a quad, but quads in `drawBatches`: after a call of 2 quads the
    // next one starts at 12 here and at 2 there.
    std::size_t first = 0;
    for (const Batch& batch : batcher_.batches()) {
        const Vertex* vertices = drawnVertices_.data() + first;
        const std::string_view bytes(reinterpret_cast<const char*>(vertices), 6 * batch.quads * sizeof(Vertex));
        drawn_.push_back({batch.material, std::hash<std::string_view>()(bytes), first, batch.quads,
                          reachesOut(vertices, 6 * batch.quads, list_.contentSize)});
        first += 6 * batch.quads;
    }
    // The record above is renewed before this return, so that the next frame has something to
    // compare with. Reading the request of `redrawAll` also clears it.
    if (surface != keptSize_ || list_.changedAll || std::exchange(drawAll_, false)) {
        keep(surface);
        return {{0, 0, surface.x, surface.y}};
    }

    std::vector<Box> changed = list_.changed;
    // Every quad of a clipped call that is not drawn exactly as before is drawn again, where it was and where it is.
    // A call within the screen gives each quad the pixels it would give it alone, and draws only what changed.
    const auto sameCall = [&](const DrawnBatch& old, const DrawnBatch& now) {
        // The cheap comparisons come first, and the equal count has to precede `memcmp`, which
        // reads as many bytes from both sides. Hashes may collide, so the bytes decide.
        return old.hash == now.hash && old.quads == now.quads && old.material == now.material &&
               std::memcmp(verticesBefore.data() + old.first, drawnVertices_.data() + now.first,
                           6 * now.quads * sizeof(Vertex)) == 0;
    };
    const auto addQuads = [&](const DrawnBatch& call, const std::vector<Vertex>& vertices) {
        for (std::size_t quad = 0; quad < call.quads; ++quad) {
            const Vertex* corner = vertices.data() + call.first + 6 * quad;
            Box box{corner->x, corner->y, corner->x, corner->y};
            for (int i = 1; i < 6; ++i)
                box = box.joined({corner[i].x, corner[i].y, corner[i].x, corner[i].y});
            changed.push_back(box);
        }
    };
    // An old call can vouch for one new call only: where one has become two alike, the second
    // finds no partner and its quads are drawn again.
    std::vector<bool> matched(before.size());
    for (const DrawnBatch& call : drawn_) {
        if (!call.clipped)
            continue;
        const auto found = std::ranges::find_if(
            before, [&](const DrawnBatch& old) { return !matched[&old - before.data()] && sameCall(old, call); });
        if (found != before.end())
            matched[found - before.begin()] = true;
        else
            addQuads(call, drawnVertices_);
    }
    // Clipped calls of the last frame without a partner left pixels where they were, so those
    // places are drawn again too.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].clipped && !matched[i])
            addQuads(before[i], verticesBefore);

    // Whole pixels, with one to spare on each side, from the bottom left; never beyond the picture.
    const double scale = view.height() / list_.contentSize.y;
    // With the view from 100, 0 to 900, 600 and the scale 2, a change from 100, 150 to 150, 200 in
    // content units covers the rows 299 to 401 from the top, and comes out as 299, 199 to 401,
    // 301.
    std::vector<Box> boxes;
    for (const Box& box : joinedBoxes(std::move(changed), {0, 0, list_.contentSize.x, list_.contentSize.y})) {
        const double left = std::max(view.left, std::floor(view.left + box.left * scale) - 1);
        const double right = std::min(view.right, std::ceil(view.left + box.right * scale) + 1);
        const double top = std::max(view.top, std::floor(view.top + box.top * scale) - 1);
        const double bottom = std::min(view.bottom, std::ceil(view.top + box.bottom * scale) + 1);
        if (left < right && top < bottom)
            boxes.push_back({left, surface.y - bottom, right, surface.y - top});
    }
    return boxes;
}

/// Makes the kept picture at the surface's size, when it has none of that size.
void Renderer::keep(Vec surface)
{
    if (surface == keptSize_)
        return;
    if (!keptFramebuffer_ && keeping_ == Keeping::apart) {
        // Asked before the renderer binds its own, so what is bound at the first frame is where
        // `present` copies to.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shownFramebuffer_);
        glGenFramebuffers(1, &keptFramebuffer_);
        glGenTextures(1, &kept_);
    }
    keptSize_ = surface;
    if (keeping_ == Keeping::inPlace)
        return;
    glBindTexture(GL_TEXTURE_2D, kept_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(surface.x), static_cast<GLsizei>(surface.y), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot keep a picture of the screen");
    glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
}

/// A call that lies wholly outside the box draws nothing there, and leaves the others' pixels as they are. Of a call
/// within the screen, which gives each quad the pixels it would give it alone, only the quads that reach into the box
/// are drawn.
void Renderer::drawBatches(const Box& within)
{
    const std::vector<Vertex>& vertices = batcher_.vertices();
    const auto reachesIn = [&](std::size_t quad) {
        const Vertex* corner = vertices.data() + 6 * quad;
        Box box{corner->x, corner->y, corner->x, corner->y};
        for (const Vertex* other = corner + 1; other < corner + 6; ++other)
            box = box.joined({other->x, other->y, other->x, other->y});
        return box.overlaps(within);
    };
    std::size_t first = 0;
    for (std::size_t call = 0; call < batcher_.batches().size(); ++call) {
        const Batch& batch = batcher_.batches()[call];
        const std::size_t end = first + batch.quads;
        if (batch.box.overlaps(within)) {
            apply(batch.material);
            // Leaving out some quads of a clipped call could change the shade of the others, so it
            // goes to the driver whole and the scissor trims it.
            if (drawn_[call].clipped) {
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * first), static_cast<GLsizei>(6 * batch.quads));
            } else {
                // Neighbouring quads that reach in share one call and keep their order, which
                // blending relies on. When quads 1, 2 and 4 of a first call of 5 reach in, counted
                // from 0, 12 vertices are drawn from 6 on, and 6 from 24 on.
                for (std::size_t quad = first; quad < end;) {
                    if (!reachesIn(quad)) {
                        ++quad;
                        continue;
                    }
                    std::size_t last = quad + 1;
                    while (last < end && reachesIn(last))
                        ++last;
                    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * quad), static_cast<GLsizei>(6 * (last - quad)));
                    quad = last;
                }
            }
        }
        first = end;
    }
}

void Renderer::apply(const Material& material)
{
    const Shader::Variant variant{material.page != 0, material.grey != 0 || material.brightness != 0,
                                  material.mask >= 0};
    // A variant is compiled when a material first needs it and then stays in the map, where the
    // shader is built in place because it cannot be copied.
    const Shader& shader = shaders_.try_emplace(variant, variant).first->second;
    shader.use(list_.contentSize);
    if (variant.toned)
        shader.setTone(material.grey, material.brightness);
    if (variant.masked) {
        const MaskUse& mask = list_.masks[material.mask];
        const Patch& patch = *pictures_.patchFor(mask);
        shader.setMask(patch.toPage() * mask.toUv, patch.slot.uv);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, patch.slot.page->id());
        // Back to unit 0, or the picture bound below would take the mask's place on unit 1.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, material.page);
    (material.blended ? glEnable : glDisable)(GL_BLEND);
}

} // namespace host
