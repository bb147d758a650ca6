/// The two small things that lie over every scene: the developer's messages, and the icon that blinks on a save.
#pragma once

#include "stage/stage.h"

#include <deque>

namespace shell {

/// Lines stack downwards from the top left corner, and each fades after a few seconds.
class DebugOverlay : public stage::Group {
public:
    DebugOverlay(stage::Stage& stage, double textSize);

    void addLine(std::string_view text);

private:
    struct Message {
        stage::Group& line;
        stage::Millis ttl;
    };

    bool step();

    double textSize_;
    std::deque<Message> messages_;
};

class SavingIcon : public stage::Placeable<SavingIcon, stage::Group> {
public:
    explicit SavingIcon(stage::Stage& stage);

    /// Shows it and asks for one flash, after any that is under way.
    void go();

private:
    bool step();

    stage::Image* flash_;
    bool flashWanted_ = false;
    int idleFrames_ = 0;
    stage::Handle stepping_;
};

} // namespace shell
