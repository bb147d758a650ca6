/// What the pause, the no-moves and the defeat window are made of. Each comes down from above the screen, with the
/// player's gold and elixir in its corners.
#pragma once

#include "level/concern.h"
#include "ui/buttons.h"

namespace level {

class DropWindow : public Group, protected Concern {
public:
    /// Whether the button is one of this window's.
    bool holds(const ui::ScreenButton& button) const;
    /// For controls that are not in the scene's list of buttons. True when one of them lies under the finger.
    virtual bool takeTouch(const Touch&) { return false; }

protected:
    enum class Icon { play, restart, cross };
    struct Choice {
        std::string name, caption;
        /// The cross goes on a red button, the others on a green one.
        Icon icon;
        Action act;
    };

    static constexpr Millis dropTime = 700ms;

    explicit DropWindow(LevelScene& level);

    void dropIn(Action landed = {});
    /// The gold with its plus button, and the elixir.
    void addPurse();
    /// The size is in `scl`; the hit box is the same for every size.
    ui::ScreenButton& addChoice(Choice choice, Vec position, double size = 0.18);
    /// A plate that hangs from the button.
    Group& addPrice(Node& button, const FilePath& currency, int amount, Color color);
    /// With its cost. Without the elixir for it, it leads to the map's elixir window.
    void addReplay(Vec position, double size);

private:
    void replay();
};

} // namespace level
