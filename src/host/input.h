/// Turns the window's events into the stage's: touches, keys, suspend and resume.
#pragma once

#include "stage/stage.h"

#include <SDL_events.h>

namespace host {

class Input {
public:
    explicit Input(stage::Stage& stage) : stage_(stage) {}

    /// The window's size is in the units of its mouse positions.
    void handle(const SDL_Event& event, stage::Vec windowSize);

private:
    struct Pointer {
        int id;
        stage::Vec position;
    };
    /// A touch device and one of its fingers.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    void point(Source source, stage::Phase phase, stage::Vec inWindow, stage::Vec windowSize);
    void setSuspended(bool suspended);

    stage::Stage& stage_;
    /// Those that are down.
    std::map<Source, Pointer> pointers_;
    int nextId_ = 0;
};

} // namespace host
