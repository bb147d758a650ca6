/// The window of a paused level: play on, replay, end the level, or switch sound and music.
#pragma once

#include "level/windows/drop_window.h"
#include "ui/options_widget.h"

namespace level {

class PauseWindow : public DropWindow {
public:
    explicit PauseWindow(LevelScene& level);

    bool takeTouch(const Touch& touch) override { return options_->touch(touch); }

private:
    void resume();
    void end();

    ui::OptionsWidget* options_;
};

} // namespace level
