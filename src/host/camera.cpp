/*
 * Draws a stage into an EGL buffer in memory and reads the pixels back as a bitmap or a PNG.
 * Saving goes through shooting, and shooting through drawing, which fits the buffer to the stage,
 * binds the context and waits for the GPU. The context is made before the renderer and binds
 * itself, so that one is current when the renderer is built.
 */
#include "host/camera.h"

#include "stage/codecs.h"
#include "stage/stage.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <fstream>

namespace host {

using namespace stage;

/// A GL context that draws into memory. The display is the whole process's, so it is never closed.
class Camera::Context {
public:
    Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
    {
        // clang-format off
        constexpr EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
        // clang-format on
        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint found = 0;
        if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config_, 1, &found) &&
            found)
            context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
        // A failed display, a missing config and a refused context all leave `context_` at
        // EGL_NO_CONTEXT, so one test covers them.
        if (context_ == EGL_NO_CONTEXT)
            throw std::runtime_error("cannot draw without a window: no OpenGL ES 3 driver");
        makeCurrent();
    }

    ~Context()
    {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }

    Vec size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    void makeCurrent() const { eglMakeCurrent(display_, surface_, surface_, context_); }

    void resize(int newWidth, int newHeight)
    {
        if (newWidth == width && newHeight == height)
            return;
        // Filling the list also stores the new size in the members. The new surface is not bound
        // here, so `makeCurrent` has to follow, as it does in `draw`.
        const EGLint size[] = {EGL_WIDTH, width = newWidth, EGL_HEIGHT, height = newHeight, EGL_NONE};
        eglDestroySurface(display_, surface_);
        surface_ = eglCreatePbufferSurface(display_, config_, size);
    }

    int width = 0, height = 0;

private:
    EGLDisplay display_;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

Camera::Camera(double pixelsPerUnit, Keeping keeping)
    : pixelsPerUnit_(pixelsPerUnit), context_(std::make_unique<Context>()), renderer_(keeping)
{
}

Camera::~Camera()
{
    // The renderer is destroyed before the context, being declared after it. Its GL calls need
    // this context to be current, and another camera may have bound its own since.
    context_->makeCurrent();
}

FrameStats Camera::draw(Stage& stage)
{
    const Vec size = stage.size() * pixelsPerUnit_;
    context_->resize(std::lround(size.x), std::lround(size.y));
    context_->makeCurrent();
    const FrameStats stats = renderer_.draw(stage, context_->size());
    renderer_.present();
    glFinish();
    return stats;
}

Bitmap Camera::shoot(Stage& stage)
{
    draw(stage);
    Bitmap shot(context_->width, context_->height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // OpenGL gives the bottom row first, so the rows are swapped about the middle; with an odd
    // height the middle one stays.
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(shot.at(0, y), shot.at(0, y + 1), shot.at(0, shot.height - 1 - y));
    return shot;
}

void Camera::save(Stage& stage, const std::filesystem::path& file)
{
    create_directories(absolute(file).parent_path());
    // Flushing before the test brings out a write error, such as a full disk, while it can still
    // be thrown.
    if (!(std::ofstream(file, std::ios::binary) << encodePng(shoot(stage)) << std::flush))
        throw FileError(file.string(), "cannot be written");
}

} // namespace host
