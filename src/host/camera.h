/// Photographs a stage with the game's own renderer, without a window or a display.
///
///     host::Camera camera;
///     camera.save(game.stage, "map.png");
#pragma once

#include "host/render/renderer.h"

#include <filesystem>

namespace host {

/// Making one takes a moment, and it keeps pictures between shots, so use it for many. It stays on one thread.
class Camera {
public:
    /// Throws when the system has no OpenGL ES 3. A picture kept `apart` is drawn as in a window.
    explicit Camera(double pixelsPerUnit = 1, Keeping keeping = Keeping::inPlace);
    ~Camera();

    stage::Bitmap shoot(stage::Stage& stage);
    /// As a PNG; missing folders are made.
    void save(stage::Stage& stage, const std::filesystem::path& file);
    /// Draws a frame to its end without fetching the pixels, for measuring.
    FrameStats draw(stage::Stage& stage);
    /// The next shot draws everything anew, and not only what changed since the last.
    void redrawAll() { renderer_.redrawAll(); }

private:
    class Context;

    double pixelsPerUnit_;
    std::unique_ptr<Context> context_;
    Renderer renderer_;
};

} // namespace host
