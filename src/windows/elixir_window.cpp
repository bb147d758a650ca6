/*
 * Builds three refill rows under a title and ties each to its way of paying. `addRow` draws what
 * the rows share, then hands over to `addPrice` or `addVideoButton`, depending on the price.
 * Neither way sets `success` or closes the window after a refill; only a payment that falls short
 * closes it, through `buy`.
 */
#include "windows/elixir_window.h"

#include "ui/decor.h"

#include <fmt/core.h>

namespace windows {

ElixirWindow::ElixirWindow(Shell& shell) : Window(shell, {shell.scl})
{
    Text& title = add<Text>("More Elixir", 20 * u).colored(goldColor);
    title.at(shell.W / 2, panelTop() + title.height() / 2 + 6 * u);

    const int tank = shell.login_obj.tank(shell.levelCost());
    // The rows stand 20 `u` apart and their plates are 17 `u` high, which leaves 3 `u` between
    // them. With a tank of 40 the first row gives 40 and the second 20.
    addRow({"elixir_big", tank, shell.getCount("3_elixir_cost")}, title.y + 22 * u);
    addRow({"elixir_mid", roundToInt(tank * 0.5), shell.getCount("2_elixir_cost")}, title.y + 42 * u);
    addRow({"elixir_small", shell.getCount("elixir_video_bonus"), 0}, title.y + 62 * u);
}

void ElixirWindow::addRow(const Refill& refill, double atY)
{
    Group& row = add<Group>().at(shell_.W / 2 - 5 * u, atY);
    row.add<Rect>(70 * u, 17 * u, black(0.3)).rounded(2 * u).at(5 * u, 0);
    row.add<Image>("image/" + refill.picture + ".png").scaled(u * 0.14).at(-21 * u, 0);
    row.add<Image>("image/drop.png").scaled(u * 0.18).at(-8 * u, 0);
    addPlatedText(row, fmt::format("+{}", refill.amount), 7 * u, {0, 2 * u}, {2 * u, -0.5 * u}, 0.7)
        .colored(elixirColor);
    refill.price > 0 ? addPrice(row, refill) : addVideoButton(row, refill.amount);
}

void ElixirWindow::addPrice(Group& row, const Refill& refill)
{
    row.add<Image>("image/bg_coin.png").scaled(u * 0.16, u * 0.1).at(24 * u, 0);
    row.add<Text>(std::to_string(refill.price), 8 * u).colored(goldColor).at(28 * u, 0);
    row.add<Image>("image/coins.png").scaled(u * 0.15).at(17 * u, 0);
    // The lambda keeps its own copy of `refill`, since the caller's is a temporary that is gone
    // before any tap.
    buttons.registerButton(row, "elix", [this, refill] {
        PlayerProfile& profile = shell_.login_obj;
        // The tank is checked first, so a tap with a full tank neither takes gold nor closes the
        // window for want of it.
        if (profile.elix < profile.tank(shell_.levelCost()) && buy(refill.price)) {
            shell_.sound_play("elixir_bye");
            profile.addElixir(refill.amount, shell_.levelCost());
        }
    });
}

void ElixirWindow::addVideoButton(Group& row, int amount)
{
    // It holds the shell and not `this`, so it does not depend on the window still being there
    // when the video ends.
    const auto reward = [&shell = shell_, amount] {
        shell.login_obj.addElixir(amount, shell.levelCost());
        shell.sound_play("elixir_bye");
        shell.adverts.slot(Reward::elixir).get = false;
    };
    Group& holder = row.add<Group>().at(24 * u, 0);
    newWindowButton(holder, "video", {}, "image/interface/pause/greeny.png", u * 0.05, [this, reward] {
        shell_.adverts.offerVideo(Reward::elixir, reward);
    }).yScale = u * 0.08;
    holder.add<Text>("video", 8 * u).at(3 * u, -0.4 * u);
    holder.add<Image>("image/interface/pause/play.png").scaled(u * 0.06).at(-8 * u, -0.2 * u);
}

} // namespace windows
