/*
 * Gives the level's windows their shared parts: the drop, the purse, the buttons with a face, and
 * the price plates. A window builds its content at the place of rest and then calls `dropIn`,
 * which moves the whole group. Buttons go into the scene's list, so `holds` is what tells a
 * window's own from the rest.
 */
#include "level/windows/drop_window.h"

#include "level/level_scene.h"
#include "ui/decor.h"

namespace level {
namespace {

std::string pausePicture(const std::string& name)
{
    return "image/interface/pause/" + name + ".png";
}

} // namespace

DropWindow::DropWindow(LevelScene& level) : Group(level.stage()), Concern(level) {}

// Climbs from the button's node through its parents until it meets this window. A button without a
// node belongs to none.
bool DropWindow::holds(const ui::ScreenButton& button) const
{
    for (const Node* node = button.node.get(); node; node = node->parent())
        if (node == this)
            return true;
    return false;
}

void DropWindow::dropIn(Action landed)
{
    shell_.sound_play("open_window");
    tween(dropTime, Ease::outQuad).yFrom(-H).onDone(std::move(landed));
}

void DropWindow::addPurse()
{
    add<ui::ElixirBox>(shell_);
    const Vec place = add<ui::GoldBox>(shell_).position() + Vec{-26, 12} * scl;
    const auto act = [this] { level_.windows.openShop(); };
    level_.buttons.newButton(*this, "image/interface/buttons/plus.png", place, scl * 0.24, "money_more", act, true)
        .node->setScale(scl * 0.16);
}

ui::ScreenButton& DropWindow::addChoice(Choice choice, Vec position, double size)
{
    // In the order of `Icon`, whose value is the index here. A new icon needs its name at the same
    // place.
    constexpr const char* iconNames[] = {"play", "restart", "cross"};
    const std::string picture = pausePicture(choice.icon == Icon::cross ? "redy" : "greeny");
    ui::ScreenButton& button = level_.buttons.newButton(*this, picture, position, scl * 0.24, std::move(choice.name),
                                                        std::move(choice.act), true);
    // The face is laid out in the picture's own units, so that it fades and shrinks with the button.
    Group& face = button._over->parent()->scaled(scl * size);
    face.add<Image>(pausePicture(iconNames[static_cast<int>(choice.icon)])).at(-175, 0);
    // The scale undoes the face's own at size 0.18, where the caption comes out at 22 * scl. At
    // 0.16 it shrinks with the button, to about 19.6 * scl.
    face.add<Text>(choice.caption, 22 * scl).scaled(1 / (scl * 0.18)).at(50, -6);
    return button;
}

// The plate is a child of the window, not of the button, so a caller that fades the button has to
// fade the plate too.
Group& DropWindow::addPrice(Node& button, const FilePath& currency, int amount, Color color)
{
    Group& price = add<Group>().at(button.x, button.y + button.drawnHeight() / 2 + 8 * scl);
    // The plate was added later and would cover the button's lower edge.
    button.toFront();
    price.add<Image>(pausePicture("fade")).scaled(scl * 0.25, scl * 0.16);
    Group& label = price.add<Group>().anchored(0.5, 0.5).at(0, 0.5 * scl);
    // Coin and number meet at the label's origin, one ending and the other starting there, so the
    // gap stays the same for any number of digits.
    label.add<Image>(currency).scaled(scl * 0.11).anchored(1, 0.5);
    label.add<Text>(std::to_string(amount), 17 * scl).colored(color).anchored(0, 0.5).at(2 * scl, 0);
    return price;
}

void DropWindow::addReplay(Vec position, double size)
{
    Node& button = *addChoice({"replay", "Replay", Icon::restart, [this] { replay(); }}, position, size).node;
    const int cost = shell_.levelCost();
    addPrice(button, pausePicture("drop"), cost, ui::costColor(shell_.login_obj.elix, cost));
}

void DropWindow::replay()
{
    state_._pause = true;
    if (shell_.login_obj.spendElixir(shell_.levelCost())) {
        shell_.show_game();
    } else {
        // Set before the map is shown, so that the map finds it when it starts.
        shell_.temp_obj.elixShop = true;
        shell_.show_map();
    }
}

} // namespace level
