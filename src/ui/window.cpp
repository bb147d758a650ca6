/*
 * Gives every modal window its frame, touch handling, payments and way out. A touch goes from the
 * listener set in the constructor to `touch`, which runs the action of the button under the
 * finger. `buy` and `useElix` both end in `paidOr`, and a failed payment closes the window from
 * there. `_dead` is the shared switch: once `close` has set it, touches, keys and further closes
 * do nothing.
 */
#include "ui/window.h"

#include "ui/decor.h"

namespace ui {

Panel::Panel(Shell& shell) : Group(shell.stage), shell_(shell), gfx_mc(add<GfxGroup>(shell.scaleGraphics / 3))
{
    onFrame([this] { gfx_mc.turn(); });
    onKey([this](const KeyEvent& event) {
        const bool back = event.key == Key::back || (event.key == Key::deleteBack && shell_.options_debug);
        return !_dead && back && !event.down;
    });
}

bool Panel::touch(const Touch& touch)
{
    const ScreenButton* button = _dead ? nullptr : buttons.hitButtons(touch.position);
    if (touch.phase == Phase::cancelled)
        buttons.clearHighlights();
    else if (button && touch.released()) {
        shell_.sound_play("button_click");
        button->act();
    }
    return button != nullptr;
}

void Panel::removeAllListeners()
{
    _dead = gfx_mc._dead = true;
}

Window::Window(Shell& shell, const Frame& frame) : Panel(shell)
{
    const double scl = frame.scl;
    addChains(*this, scl);
    if (frame.lowerChain)
        addChain(*this, scl, shell.H / 2 + 50 * scl);
    bg = &addPanel(*this, Vec{0.4, frame.height} * scl);
    u = bg->drawnHeight() / 100;

    // `panelTop` reads `bg`, so the panel has to exist before this line.
    const Vec corner{bg->x + bg->drawnWidth() / 2 - 10 * scl, panelTop() + 10 * scl};
    newWindowButton(*this, "exit", corner, "image/interface/buttons/close.png", scl * 0.3, [this] { close(); });
    // It answers true even when no button was hit, so touches beside the buttons go no further
    // than the window.
    onTouch([this](const Touch& event) { return touch(event), true; });
}

void Window::open(Action closing, Action gone)
{
    closing_ = std::move(closing);
    gone_ = std::move(gone);
    stage().setFocus(*this);
    tween(450ms, Ease::outQuad).yFrom(-shell_.H);
}

void Window::close()
{
    if (_dead)
        return;
    // This comes before `closing_`, so a callback that calls `close` again stops at the guard
    // above.
    removeAllListeners();
    if (stage().focus() == this)
        stage().releaseFocus();
    if (closing_)
        closing_();
    cancelTweens();
    tween(550ms, Ease::outQuad).yTo(-shell_.H).onDone([this] {
        remove();
        if (gone_)
            gone_();
    });
}

bool Window::buy(int cost)
{
    return paidOr(shell_.login_obj.spendGold(cost), showGold);
}

bool Window::useElix(int cost)
{
    return paidOr(shell_.login_obj.spendElixir(cost), showElix);
}

/// A payment that fell short raises its flag and closes the window, so that the opener offers more of it.
bool Window::paidOr(bool paid, bool& fellShort)
{
    if (paid)
        return true;
    // The flag is set before `close`, because `closing_` runs inside it and may already read the
    // result.
    fellShort = true;
    close();
    return false;
}

Node& Window::newWindowButton(Group& parent, std::string name, Vec position, const FilePath& picture, double scale,
                              Action act)
{
    Node& node = *buttons.newButton(parent, picture, position, 1, std::move(name), std::move(act)).node;
    node.setScale(scale);
    return node;
}

} // namespace ui
