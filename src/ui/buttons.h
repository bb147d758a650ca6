/// The one kind of button, and the list in which a screen or a window keeps its own.
#pragma once

#include "shell/shell.h"

#include <list>

namespace ui {

using namespace shell;

struct ScreenButton {
    Ref<Node> node;
    /// Its name, which is never shown.
    std::string hint_txt;
    Action act;
    /// Acts even while its screen's other buttons are disabled.
    bool god = false;
    bool disabled = false;
    /// The hit box around its place on the screen. Scaling the node later does not change it.
    double w = 0, h = 0;
    bool _selected = false;
    /// The additive copy of its picture that lights up under a finger.
    Ref<Image> _over;

    /// Where on the screen a tap finds it.
    Vec centre() const { return node->contentPosition(); }
    /// Draws its picture in grey and makes it do nothing.
    void makeGrey();
};

/// A button leaves the list with its node, and takes no touch while it does not show; an invisible node that should
/// must be marked `hitTestable`.
class ButtonList {
public:
    /// Adds a group that holds the picture and its highlight. The hit box is the picture's size at `scale`.
    ScreenButton& newButton(Group& parent, const FilePath& picture, Vec position, double scale, std::string name,
                            Action act, bool god = false);
    /// Makes any node a button, with its drawn size as the hit box.
    ScreenButton& registerButton(Node& node, std::string name, Action act, bool god = false);

    /// The button under a point. Hit boxes are generous and overlap, so one whose picture lies under the point comes
    /// before one whose box only reaches there; after that, the later one wins.
    ScreenButton* find(Vec point);
    /// The same, and moves the highlight there.
    ScreenButton* hitButtons(Vec point);
    /// Lets every highlight fade.
    void clearHighlights() { highlight(nullptr); }

    /// Those that can be hit now, in the order they were made.
    std::vector<ScreenButton*> active();
    /// The last of them with that name, if any.
    ScreenButton* named(std::string_view name);

private:
    void highlight(const ScreenButton* lit);

    std::list<ScreenButton> buttons_;
};

} // namespace ui
