/// The frame that the modal windows share, with its buttons, its listeners and its way in and out.
#pragma once

#include "shell/gfx_group.h"
#include "ui/buttons.h"

namespace ui {

/// A group with buttons of its own, which swallows the back key while it lives.
class Panel : public Group {
public:
    explicit Panel(Shell& shell);

    ButtonList buttons;
    bool _dead = false;

    /// Moves the highlight, and acts when the finger lifts. True when a button lies under it.
    bool touch(const Touch& touch);
    /// From now on it takes no touches, frames or keys.
    void removeAllListeners();

protected:
    Shell& shell_;
    GfxGroup& gfx_mc;
};

/// What the opener reads once the window has closed.
struct WindowResult {
    /// The unlock or the start was paid.
    bool success = false;
    /// A payment failed, and the window for more of that should open.
    bool showGold = false, showElix = false;
};

class Window : public Panel, public WindowResult {
public:
    /// Slides in and takes the touch focus. On closing, `closing` runs at once and `gone` once it has slid away.
    void open(Action closing, Action gone);
    /// Acts once.
    void close();

protected:
    struct Frame {
        double scl;
        /// The panel's y scale, in `scl`.
        double height = 0.24;
        /// A third chain, hanging below the panel.
        bool lowerChain = false;
    };

    Window(Shell& shell, const Frame& frame);

    /// Takes the gold, or closes the window with `showGold`.
    bool buy(int cost);
    /// Takes the elixir, or closes the window with `showElix`.
    bool useElix(int cost);
    /// Its hit box stays the picture's unscaled size.
    Node& newWindowButton(Group& parent, std::string name, Vec position, const FilePath& picture, double scale,
                          Action act);
    double panelTop() const { return bg->y - bg->drawnHeight() / 2; }

    Image* bg;
    /// The unit of the content: a hundredth of the panel's height.
    double u;

private:
    bool paidOr(bool paid, bool& fellShort);

    Action closing_, gone_;
};

} // namespace ui
