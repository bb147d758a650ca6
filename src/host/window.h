/// The game's window, and the loop that runs a stage in it.
#pragma once

#include "host/render/renderer.h"

#include <filesystem>

struct SDL_Window;

namespace host {

class Window {
public:
    /// Opens at a size that fits the display. Throws when there is no display or no OpenGL ES 3.
    Window(const std::string& title, stage::Vec contentSize, const std::filesystem::path& icon);

    /// From the start event to the exit event, which comes when the window is closed or a signal asks for the end.
    /// Only what changed is drawn, and only a changed picture is shown. While nothing moves fast and no finger is
    /// down, it goes at the pace of the stage's frame event, whatever the display's.
    void run(stage::Stage& stage, const std::function<void()>& betweenFrames);
    /// Of the last frame that `run` drew, for measuring.
    const FrameStats& lastFrame() const { return lastFrame_; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void setIcon(const std::filesystem::path& file);
    /// The least time from one frame to the next, for displays that don't make us wait.
    stage::Millis shortestFrame(bool lively) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Renderer renderer_;
    FrameStats lastFrame_;
};

} // namespace host
