/// Turns the window's events into the stage's: touches, keys, suspend and resume.
#pragma once

#include "stage/stage.h"

#include <SDL_events.h>

#include <functional>

namespace host {

/// The mouse as the desktop has it now, rather than as its events told: whether the left button is down, and whether
/// the pointer is on the window.
struct MouseNow {
    bool leftDown = false;
    bool onWindow = false;
};

class Input {
public:
    Input(stage::Stage& stage, std::function<MouseNow()> mouseNow) : stage_(stage), mouseNow_(std::move(mouseNow)) {}

    /// The window's size is in the units of its mouse positions.
    void handle(const SDL_Event& event, stage::Vec windowSize);
    /// After each turn of events. A release of the mouse's button that the window never heard, as when it was hidden
    /// or lost the focus meanwhile, cancels the touch where it was last seen; SDL then hears no next press, which
    /// begins a touch here all the same.
    void checkMouse(stage::Vec windowSize);

private:
    struct Pointer {
        int id;
        stage::Vec position;
    };
    /// A touch device and one of its fingers.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Source mouse{SDL_MOUSE_TOUCHID, 0};

    void mouseButton(bool down, stage::Vec inWindow, stage::Vec windowSize);
    void point(Source source, stage::Phase phase, stage::Vec inWindow, stage::Vec windowSize);
    void cancel(Source source);
    void setSuspended(bool suspended);

    stage::Stage& stage_;
    std::function<MouseNow()> mouseNow_;
    /// Those that are down.
    std::map<Source, Pointer> pointers_;
    int nextId_ = 0;
    /// Where the mouse's last event was, in the window.
    stage::Vec lastMouse_;
    /// The window's events told of a press of the button, and not yet of its release.
    bool heldByEvents_ = false;
    /// Checks in a row that found the button up all the same.
    int upChecks_ = 0;
    /// Its release never came: the events will tell of no press until they tell of a release.
    bool releaseLost_ = false;
};

} // namespace host
