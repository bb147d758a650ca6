/*
 * Supplies the building blocks that windows and HUDs are put together from. The functions add
 * their nodes to the group they are given and return one for further styling, or nothing in the
 * case of addChains. The gold and elixir boxes share addPlate and addAmount, and read their
 * amounts from the shell, so the shell must outlive them.
 */
#include "ui/decor.h"

namespace ui {
namespace {

constexpr const char* chainPicture = "image/interface/pause/chain_long.png";

Image& addPlate(Group& box, double scl)
{
    return box.add<Image>("image/interface/pause/fade.png").scaled(scl * 0.26, scl * 0.28);
}

Text& addAmount(Group& box, double scl, Color color, const std::function<std::string()>& amount)
{
    Text& text = box.add<Text>(amount(), 16 * scl).colored(color).at(0, 7 * scl);
    // The amount is asked for again on every frame, so code that changes it has no box to notify.
    text.onFrame([&text, amount] { text.setText(amount()); });
    return text;
}

} // namespace

Color costColor(int have, int cost)
{
    return have < cost ? rgb(255, 0, 0) : rgb(0, 255, 0);
}

Image& addPanel(Group& parent, Vec scale, const FilePath& picture)
{
    return parent.add<Image>(picture).sliced(100).scaled(scale.x, scale.y).at(parent.stage().centre());
}

Image& addChain(Group& parent, double scl, double top)
{
    Image& chain = parent.add<Image>(chainPicture).scaled(scl * 0.25).rotated(180);
    // A picture stands at its centre, so half its height is added to bring its upper edge to top.
    return chain.at(parent.stage().centre().x, top + chain.drawnHeight() / 2);
}

void addChains(Group& parent, double scl)
{
    const Image& upper = addChain(parent, scl);
    parent.add<Image>(chainPicture)
        .scaled(-scl * 0.25, scl * 0.25)
        .at(upper.x - upper.drawnWidth() / 4 + 5 * scl, 1.5 * upper.drawnHeight());
}

Text& addPlatedText(Group& parent, std::string_view text, double size, Vec position, Vec padding, double plateAlpha)
{
    // The plate comes first so that it lies behind the text, and gets its size once the text can
    // be measured. It is measured only once: a longer text set later does not widen the plate.
    Rect& plate = parent.add<Rect>(0, 0, black(plateAlpha)).rounded(size / 4).at(position);
    Text& label = parent.add<Text>(text, size).at(position);
    plate.size = label.drawnSize() + padding;
    return label;
}

GoldBox::GoldBox(Shell& shell) : Placeable(shell.stage)
{
    const double scl = shell.scl;
    const Image& plate = addPlate(*this, scl);
    coin_txt =
        &addAmount(*this, scl, rgb(255, 255, 10, 0.9), [&shell] { return std::to_string(shell.login_obj.gold); });
    add<Image>("image/coins.png").scaled(scl * 0.3).at(0, -7 * scl);
    // The box sticks out of the corner by 2 * scl: a plate 100 wide at a scl of 1 has its centre
    // at W - 48.
    at(shell.W - plate.drawnWidth() / 2 + 2 * scl, plate.drawnHeight() / 2 - 2 * scl);
}

ElixirBox::ElixirBox(Shell& shell) : Placeable(shell.stage)
{
    const double scl = shell.scl;
    plate = &addPlate(*this, scl);
    elix_txt = &addAmount(*this, scl, elixirColor, [&shell] { return shell.login_obj.elixirText(shell.levelCost()); });
    add<Image>("image/interface/pause/drop.png").scaled(scl * 0.16).at(0, -7 * scl);
    at(plate->drawnWidth() / 2 - 2.5 * scl, plate->drawnHeight() / 2 - 2 * scl);
}

} // namespace ui
