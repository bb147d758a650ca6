/*
 * Opens an SDL window with an OpenGL ES context and runs a stage in it until a quit event. Each
 * round of `run` handles the waiting events, checks the mouse, calls `betweenFrames`, advances the
 * stage by the time since the last round, and draws unless the stage is suspended. Only a frame
 * that changed is presented and swapped, so the loop sleeps by itself instead of counting on the
 * display to hold it back.
 */
#include "host/window.h"

#include "host/disk_files.h"
#include "host/input.h"
#include "stage/codecs.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <thread>
#include <utility>

namespace host {
namespace {

using namespace stage;
using Steady = std::chrono::steady_clock;

template <class T>
T* orThrow(T* made, std::string_view failure)
{
    if (!made)
        throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
    return made;
}

SDL_Window* openWindow(const std::string& title, Vec contentSize)
{
    // The rest is room for the title bar.
    constexpr double shareOfDisplay = 0.9;
    // Serves as the display's size when SDL cannot tell the real bounds.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Never enlarged: content of 1000 by 1000 on a display of 1280 by 720 takes the least of 1,
    // 1.152 and 0.648, and opens at 648 by 648.
    const Vec size = contentSize * std::min({1.0, shareOfDisplay * usable.w / contentSize.x,
                                             shareOfDisplay * usable.h / contentSize.y});

    // These count only for windows made afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return orThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
                                    std::lround(size.y),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window");
}

Vec sizeBy(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0, height = 0;
    measure(window, &width, &height);
    // Never zero, since the renderer divides by the surface's size.
    return {std::max<double>(width, 2), std::max<double>(height, 2)};
}

} // namespace

Window::Video::Video()
{
    // Left to itself, SDL would fall back on a window that nobody can see.
    const char* driver = SDL_getenv("DISPLAY") ? "x11" : SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!driver && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // A value of SDL_VIDEODRIVER in the environment outranks this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot reach the display: {}", SDL_GetError()));

    // SDL turns SIGINT and SIGTERM into its quit event.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // Writing to a closed pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

Window::Video::~Video()
{
    SDL_Quit();
}

// Members are made in the order of their declaration and undone in reverse: SDL starts before the
// window opens, and the renderer deletes its objects while the context still exists.
Window::Window(const std::string& title, Vec contentSize, const Path& icon)
    : window_(openWindow(title, contentSize), SDL_DestroyWindow),
      context_(orThrow(SDL_GL_CreateContext(window_.get()), "the game needs OpenGL ES 3"), SDL_GL_DeleteContext)
{
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), 180, 240);
    // Keys are only ever pressed, never typed, so no input method should get between.
    SDL_StopTextInput();
    setIcon(icon);
}

void Window::setIcon(const Path& file)
{
    auto icon = exists(file) ? decodePicture(readFile(file)) : std::nullopt;
    if (!icon)
        return;
    // Borrows the decoded pixels, which have to outlive it; SDL takes its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              4 * icon->width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

/// A little short of the display's own pace, or of the frame event's, so that it never makes a frame miss its turn.
Millis Window::shortestFrame(bool lively) const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    const double display = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    // A lively stage at 60 Hz gets 950 / 60, about 15.8 ms, against the display's 16.7.
    return Millis(950ms) / (lively ? display : std::min(display, 1000ms / Stage::frameTime));
}

void Window::run(Stage& stage, const std::function<void()>& betweenFrames)
{
    Input input(stage, [this] {
        // Asked of the whole desktop, as a button let go outside the window may send it no event.
        const bool leftDown = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        return MouseNow{.leftDown = leftDown, .onWindow = SDL_GetMouseFocus() == window_.get()};
    });
    stage.lifecycle(Lifecycle::start);
    bool wasSuspended = false;
    for (auto last = Steady::now();;) {
        const auto began = Steady::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return stage.lifecycle(Lifecycle::exit);
            // What the window showed may be lost, and its size may be new.
            if (event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                renderer_.redrawAll();
            input.handle(event, sizeBy(SDL_GetWindowSize, window_.get()));
        }
        input.checkMouse(sizeBy(SDL_GetWindowSize, window_.get()));
        betweenFrames();
        // From the start of the last round to the start of this one; the first round gives next to
        // nothing.
        stage.advance(began - std::exchange(last, began));
        bool lively = false;
        // What the window showed while it was away may be gone.
        if (std::exchange(wasSuspended, stage.suspended()) && !stage.suspended())
            renderer_.redrawAll();
        if (!stage.suspended()) {
            // In pixels here, but in window units for the input above: the two can differ on dense
            // displays.
            const FrameStats& frame = lastFrame_ = renderer_.draw(stage, sizeBy(SDL_GL_GetDrawableSize, window_.get()));
            if (frame.changed) {
                renderer_.present();
                SDL_GL_SwapWindow(window_.get());
            }
            lively = frame.lively;
        }
        // Counted from the start of the round, so the work is part of the time, and a round that
        // is already late does not sleep.
        std::this_thread::sleep_until(began + (stage.suspended() ? 100ms : shortestFrame(lively)));
    }
}

} // namespace host
