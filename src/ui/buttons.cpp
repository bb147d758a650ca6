/*
 * Keeps a screen's buttons and works out which one a point belongs to. Owners pass each touch to
 * hitButtons, which looks the button up and moves the highlight, and then call act themselves;
 * nothing here runs an action. A list holds the buttons so that references handed out stay good
 * while others come and go.
 */
#include "ui/buttons.h"

#include <utility>

namespace ui {
namespace {

// A hitTestable node may be invisible itself, so its parent is asked instead; that way the button
// still goes dead when the group around it is hidden.
bool takesTouches(const ScreenButton& button)
{
    const Node* node = button.node.get();
    return node && !button.disabled && (node->hitTestable ? node->parent()->showing() : node->showing());
}

} // namespace

void ScreenButton::makeGrey()
{
    // This reaches the pictures through the highlight, so it works only for buttons made by
    // newButton.
    for (Image* picture : _over->parent()->children<Image>())
        picture->greyscale = true;
    // The button is not disabled: it can still be found and lit, but its action is empty.
    act = [] {};
}

ScreenButton& ButtonList::newButton(Group& parent, const FilePath& picture, Vec position, double scale,
                                    std::string name, Action act, bool god)
{
    Group& group = parent.add<Group>().at(position).scaled(scale);
    group.add<Image>(picture);
    ScreenButton& button = registerButton(group, std::move(name), std::move(act), god);
    button._over = group.add<Image>(picture).faded(0);
    button._over->additive = true;
    return button;
}

ScreenButton& ButtonList::registerButton(Node& node, std::string name, Action act, bool god)
{
    return buttons_.emplace_back(
        ScreenButton{node, std::move(name), std::move(act), god, false, node.drawnWidth(), node.drawnHeight()});
}

ScreenButton* ButtonList::find(Vec point)
{
    // Not while adding: an act that removes its own button may go on to make new ones.
    buttons_.remove_if([](const ScreenButton& button) { return !button.node; });
    ScreenButton *onPicture = nullptr, *inBox = nullptr;
    // The loop runs to the end without stopping at a hit, which is what lets a later button
    // replace an earlier one.
    for (ScreenButton* button : active())
        if (button->node->contentBounds().contains(point))
            onPicture = button;
        else if (hit_test_rec_ex(button->centre(), {button->w, button->h}, point))
            inBox = button;
    return onPicture ? onPicture : inBox;
}

ScreenButton* ButtonList::hitButtons(Vec point)
{
    ScreenButton* hit = find(point);
    highlight(hit);
    return hit;
}

std::vector<ScreenButton*> ButtonList::active()
{
    std::vector<ScreenButton*> found;
    for (ScreenButton& button : buttons_)
        if (takesTouches(button))
            found.push_back(&button);
    return found;
}

ScreenButton* ButtonList::named(std::string_view name)
{
    const std::vector<ScreenButton*> all = active();
    const auto last = std::ranges::find(all.rbegin(), all.rend(), name, &ScreenButton::hint_txt);
    return last == all.rend() ? nullptr : *last;
}

void ButtonList::highlight(const ScreenButton* lit)
{
    for (ScreenButton& button : buttons_) {
        const bool selected = &button == lit;
        // Only a change starts a tween, so a finger moving about on one button does not restart
        // its fade. Buttons made by registerButton have no highlight and just keep the flag.
        if (std::exchange(button._selected, selected) != selected && button._over) {
            button._over->cancelTweens();
            button._over->tween(selected ? 180ms : 300ms).fadeTo(selected ? 0.3 : 0);
        }
    }
}

} // namespace ui
