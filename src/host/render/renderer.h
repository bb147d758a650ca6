/// Draws a stage with OpenGL ES 3. Its context must be current from its making to its end.
#pragma once

#include "host/render/batcher.h"
#include "host/render/shader.h"

#include <map>

namespace stage {
class Stage;
}

namespace host {

struct FrameStats {
    std::size_t drawCalls = 0, quads = 0;
    /// Walking the tree and batching: the work outside the driver, without loading.
    stage::Millis ownTime{};
    /// Decoding and uploading the pictures that were new in this frame.
    stage::Millis loadTime{};
    /// Of all pictures that the driver holds.
    std::size_t pictureBytes = 0;
    /// Something was drawn anew, so the kept picture is worth presenting.
    bool changed = false;
    /// What share of the surface's pixels was drawn anew.
    double drawnShare = 0;
    /// The stage wants the display's own pace: see `DrawList::lively`.
    bool lively = false;
};

/// The largest box of the content's shape in the middle of a surface, on whole pixels.
stage::Box fitted(stage::Vec content, stage::Vec surface);

/// Where the picture of the screen is kept from one frame to the next.
enum class Keeping {
    /// In a picture of its own, for a window, whose pixels are lost once shown.
    apart,
    /// In the framebuffer that is bound, which keeps its pixels, as one in memory does.
    inPlace,
};

class Renderer {
public:
    explicit Renderer(Keeping keeping = Keeping::apart);
    ~Renderer();

    /// Brings a kept picture of the screen up to date: only the parts that changed since the last frame are drawn
    /// again. The picture is `fitted` to the surface, whose size is in pixels; the rest is black.
    FrameStats draw(stage::Stage& stage, stage::Vec surface);
    /// Copies the kept picture to the framebuffer that was bound when it was first drawn, for showing.
    void present();
    /// The next frame draws everything anew.
    void redrawAll() { drawAll_ = true; }

private:
    /// One draw call of a frame.
    struct DrawnBatch {
        Material material;
        std::size_t hash, first, quads;
        /// See `reachesOut`.
        bool clipped;
    };

    /// The boxes to draw, in the kept picture's pixels from its bottom left; none when nothing changed.
    std::vector<stage::Box> pixelsToDraw(stage::Vec surface, const stage::Box& view);
    void keep(stage::Vec surface);
    void drawBatches(const stage::Box& within);
    void apply(const Material& material);

    Keeping keeping_;
    /// The calls of the frame before, and their vertices.
    std::vector<DrawnBatch> drawn_;
    std::vector<Vertex> drawnVertices_;
    stage::DrawList list_;
    PictureCache pictures_;
    Batcher batcher_;
    std::map<Shader::Variant, Shader> shaders_;
    unsigned buffer_ = 0;
    /// The kept picture, and the framebuffer that draws into it.
    unsigned kept_ = 0, keptFramebuffer_ = 0;
    stage::Vec keptSize_;
    int shownFramebuffer_ = 0;
    bool drawAll_ = false;
};

} // namespace host
