/*
 * Opens and closes the windows over a level and keeps the state's phase and pause flag in step
 * with them. The shade goes in before the window, so that it lies beneath. Four references tell
 * what is on the screen: the window that takes taps, its shade, the shop, and glitter in flight.
 * Since the shade outlasts a closing window, `open` stays true and touches stay blocked until it
 * has faded.
 */
#include "level/windows/interruptions.h"

#include "level/level_scene.h"
#include "level/windows/defeat_window.h"
#include "level/windows/no_moves_window.h"
#include "level/windows/pause_window.h"
#include "windows/gold_window.h"

#include <utility>

namespace level {

// The window's constructor starts its own drop, so adding it is enough to open it.
template <class Window>
void Interruptions::present()
{
    if (shell_.options_alternative)
        shell_.adverts.admob_hide();
    level_.boosters.hideBar();
    wnd_mc_ = layers_.windows.add<Window>(level_);
}

void Interruptions::showBanner()
{
    if (shell_.options_alternative)
        shell_.adverts.admob_show();
}

void Interruptions::addShade()
{
    wnd_bg_ = layers_.windows.add<Rect>(W, H, black(0.8)).at(W / 2, H / 2);
    wnd_bg_->tween(300ms).fadeFrom(0);
}

/// Gives the window, at rest wherever it has got to, for the caller to take off the screen.
DropWindow& Interruptions::dismiss()
{
    // Needs a window to be there. The reference is emptied at once, so the window hears no more
    // touches, and a drop still under way is cancelled lest it pull against the slide out.
    DropWindow& window = *std::exchange(wnd_mc_, nullptr);
    window.cancelTweens();
    return window;
}

// Pause

bool Interruptions::pauseShown() const
{
    // False as soon as the window starts to slide away, since the cast of an empty reference gives
    // null.
    return dynamic_cast<PauseWindow*>(wnd_mc_.get()) != nullptr;
}

void Interruptions::pauseSwitch()
{
    if (pauseShown())
        return closePause();
    // A second tap while the shade still fades ends here, because `open` counts the shade.
    if (open() || state_.decided())
        return;
    state_._pause = true;
    level_.board.setVisible(false);
    addShade();
    present<PauseWindow>();
}

void Interruptions::closePause()
{
    dismiss().tween(250ms, Ease::inQuad).yTo(-H).thenRemove();
    level_.board.setVisible(true);
    wnd_bg_->cancelTweens();
    // The pause flag falls only when the shade is gone, 100 ms after the window has left.
    wnd_bg_->tween(350ms).fadeTo(0).onDone([this] { state_._pause = false; }).thenRemove();
}

// No moves

void Interruptions::show_no_moves()
{
    state_.enter(LevelPhase::movesOffered);
    shell_.adverts.adrally_check();
    addShade();
    present<NoMovesWindow>();
}

void Interruptions::grantVideoMoves()
{
    if (state_.decided())
        return;
    sendMoves(level_.hud.movesLabelPosition(), shell_.getCount("video_moves_bonus"), 0);
    shell_.show_msg("LOL");
}

void Interruptions::sendMoves(Vec from, int count, int price)
{
    const auto arrive = [this, count, price] {
        // The level may be decided during the 600 ms of flight. That is asked first, so no gold is
        // taken for moves that come too late.
        if (state_.decided() || !shell_.login_obj.spendGold(price))
            return;
        level_.addMoves(count);
        // Only a standing offer has a window to close. Otherwise the moves are just added.
        if (state_._moves()) {
            state_.enter(LevelPhase::playing);
            closeNoMoves();
        }
    };
    // While this reference is set, `takeTouch` keeps every touch from the buttons, so the offer
    // cannot be answered twice.
    glitter_ = level_.effects.addGlitter(layers_.windows, from);
    glitter_->tween(350ms, Ease::inQuad)
        .moveTo(level_.hud.movesPosition())
        .then(250ms, Ease::inQuad)
        .fadeTo(0)
        .onDone(arrive)
        .thenRemove();
}

void Interruptions::closeNoMoves()
{
    constexpr Millis slideTime = 550ms;
    dismiss().tween(slideTime, Ease::outQuad).yTo(-500 * scl).thenRemove();
    level_.board.setVisible(true);
    const auto closed = [this] {
        shell_.sound_play("close_window");
        showBanner();
    };
    // The shade waits out the slide and then fades, so the banner comes back after 550 + 300 = 850
    // ms.
    wnd_bg_->tween(300ms).delay(slideTime).fadeTo(0).onDone(closed).thenRemove();
}

// Defeat

void Interruptions::show_defeat()
{
    // The no-moves window makes way, and leaves its shade.
    if (wnd_mc_)
        dismiss().tween(600ms, Ease::outQuad).xTo(W).thenRemove();
    state_.enter(LevelPhase::lost);
    spendBoosters(shell_.login_obj);
    level_.board.setVisible(false);
    present<DefeatWindow>();
}

// Gold

void Interruptions::openShop()
{
    if (shop_)
        return;
    // The window behind it shows around its edges.
    Rect& shade = layers_.windows.add<Rect>(W, H, black(0.6)).at(W / 2, H / 2);
    shade.tween(300ms).fadeFrom(0);
    auto& window = layers_.windows.add<windows::GoldWindow>(shell_);
    // `shade` refers to the node in the layer, not to a local, and the node stays until this very
    // action removes it.
    const auto closing = [this, &shade] {
        shell_.sound_play("close_window");
        shade.cancelTweens();
        shade.tween(300ms).fadeTo(0).thenRemove();
    };
    window.open(closing, {});
    shop_ = window;
}

// Touches

bool Interruptions::takeTouch(const Touch& touch)
{
    if (!open())
        return false;
    // The order matters: `wnd_mc_` is empty while a window slides away, and has to be tested
    // before it is asked about the touch.
    if (!wnd_mc_ || shop_ || glitter_ || shell_.director.leaving() || wnd_mc_->takeTouch(touch))
        return true;
    // Of the buttons under the window, only the one that opened the pause window still acts.
    const ui::ScreenButton* button = level_.buttons.find(touch.position);
    // True for a button of the scene behind. The window's own buttons, and a touch on no button,
    // are let through.
    return button && !wnd_mc_->holds(*button) && !(pauseShown() && button->hint_txt == "pause");
}

} // namespace level
