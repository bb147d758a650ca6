/// The windows that interrupt a level: pause, no moves and defeat, and the gold window that they can open.
///
/// They stand in `layers.windows`, keep their buttons in the scene's list, and set the state's flags, from which the
/// scene tells which buttons act and whether the board takes touches.
#pragma once

#include "level/windows/drop_window.h"

namespace level {

class Interruptions : Concern {
public:
    using Concern::Concern;

    /// The scene calls these two only while no window is open and the board is at rest.
    void show_no_moves();
    void show_defeat();
    void pauseSwitch();
    /// A video for moves has paid.
    void grantVideoMoves();
    /// Glitter carries them to the counter. There they are added and paid for, and the no-moves window closes.
    void sendMoves(Vec from, int count, int price);
    void openShop();
    /// In the edition that has one. Every window hides it.
    void showBanner();

    /// One of them is on the screen, even if only sliding in or away.
    bool open() const { return wnd_mc_ || wnd_bg_ || shop_; }
    /// The gold window, from its opening until it is removed. It holds the stage's focus, and no button acts.
    Node* shop() const { return shop_.get(); }
    /// Hears each touch before the scene's buttons do; true keeps it from them.
    bool takeTouch(const Touch& touch);

private:
    template <class Window>
    void present();
    void addShade();
    void closePause();
    void closeNoMoves();
    DropWindow& dismiss();
    bool pauseShown() const;

    /// The one that takes taps: none while it slides away.
    Ref<DropWindow> wnd_mc_;
    Ref<Rect> wnd_bg_;
    Ref<Node> shop_;
    Ref<Node> glitter_;
};

} // namespace level
