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
};

/// The largest box of the content's shape in the middle of a surface, on whole pixels.
stage::Box fitted(stage::Vec content, stage::Vec surface);

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The picture is `fitted` to the surface, whose size is in pixels; the rest is black.
    FrameStats draw(stage::Stage& stage, stage::Vec surface);

private:
    void apply(const Material& material);

    stage::DrawList list_;
    PictureCache pictures_;
    Batcher batcher_;
    std::map<Shader::Variant, Shader> shaders_;
    unsigned buffer_ = 0;
};

} // namespace host
