/// What the windows and the HUDs have in common: colours, chains, and the boxes that show gold and elixir.
#pragma once

#include "ui/buttons.h"

namespace ui {

inline constexpr Color goldColor = rgb(232, 213, 98), elixirColor = rgb(255, 140, 255);

/// Red when the player has too little, else green.
Color costColor(int have, int cost);

/// A window's panel, at the centre of the screen.
Image& addPanel(Group& parent, Vec scale, const FilePath& picture = "image/interface/pause/bg_rect.png");

/// One length of chain, hanging from `top` in the middle of the screen.
Image& addChain(Group& parent, double scl, double top = 0);
/// The two lengths on which a window comes down.
void addChains(Group& parent, double scl);

/// A text with a dark plate behind it, `padding` larger than the text.
Text& addPlatedText(Group& parent, std::string_view text, double size, Vec position, Vec padding, double plateAlpha);

/// These two stand at their plate's centre and keep their own texts current.
class GoldBox : public Placeable<GoldBox, Group> {
public:
    /// In the top right corner.
    explicit GoldBox(Shell& shell);

    Text* coin_txt;
};

class ElixirBox : public Placeable<ElixirBox, Group> {
public:
    /// In the top left corner.
    explicit ElixirBox(Shell& shell);

    Image* plate;
    Text* elix_txt;
};

} // namespace ui
