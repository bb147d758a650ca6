/*
 * Builds the pause menu around the stage's centre and drops it in. Playing on goes back through
 * `pauseSwitch`, which closes the window because it is the one shown, and ending the level spends
 * the boosters before the map comes up.
 */
#include "level/windows/pause_window.h"

#include "level/level_scene.h"
#include "ui/decor.h"

namespace level {

PauseWindow::PauseWindow(LevelScene& level) : DropWindow(level)
{
    const auto place = [this](double across, double down) { return stage().centre() + Vec{across, down} * scl; };
    ui::addChains(*this, scl);
    ui::addPanel(*this, Vec{0.3, 0.3} * scl);
    add<Text>("Pause", 26 * scl).at(place(0, -90));
    add<Text>("level " + std::to_string(shell_.get_lvl()), 15 * scl).at(place(0, -67.5));
    addPurse();

    addChoice({"resume", "Play", Icon::play, [this] { resume(); }}, place(0, -40.5));
    addReplay(place(0, -8), 0.18);
    addChoice({"end", "end", Icon::cross, [this] { end(); }}, place(0, 42));

    options_ = &ui::addSoundOptions(*this, shell_, {1, 0}).at(place(-46.5, 82));
    // It is handed its touches, so that it hears none under the gold window or while sliding away.
    options_->stop();
    dropIn();
}

void PauseWindow::resume()
{
    level_.windows.pauseSwitch();
    // `closePause` leaves the banner hidden, so it is brought back here.
    level_.windows.showBanner();
}

void PauseWindow::end()
{
    spendBoosters(shell_.login_obj);
    shell_.show_map();
}

} // namespace level
