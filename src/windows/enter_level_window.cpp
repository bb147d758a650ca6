/*
 * Lays out one of two windows, unlock or play, and carries out the purchase behind its main
 * button. Both layouts work downwards from `panelTop`, each part placed by the drawn size of the
 * one above. A paid action ends in `succeed`, while a payment that falls short has already closed
 * the window inside `buy` or `useElix`.
 */
#include "windows/enter_level_window.h"

#include "ui/booster_strip.h"
#include "ui/decor.h"

#include <fmt/core.h>

namespace windows {

// The base is framed with the scale already in `temp_obj`, or with `shell.scl` when there is none.
// This window's own `scl_` is stored only in the body, so it serves the next window's frame and
// not this one's.
EnterLevelWindow::EnterLevelWindow(Shell& shell, Vec unitVec, HouseId house, std::optional<int> starsHave, int starLock)
    : Window(shell, {shell.temp_obj.levelWindowScl.value_or(shell.scl), starsHave ? 0.24 : 0.34, !starsHave}),
      house_(house),
      scl_(unitVec.x * 5.076)
{
    shell.temp_obj.levelWindowScl = scl_;
    starsHave ? layOutUnlock(*starsHave, starLock) : layOutPlay();
}

void EnterLevelWindow::layOutUnlock(int starsHave, int starLock)
{
    const double middle = shell_.W / 2;
    double top = panelTop() + 8 * u;
    // Puts a node directly under the one before and moves `top` to its lower edge. With `top` at
    // 100, a node 40 high is centred at 120 and the next begins at 140. A node must have its final
    // scale before it is stacked, as its drawn height is read here.
    const auto stack = [&](Node& node) {
        node.moveTo({middle, top + node.drawnHeight() / 2});
        top += node.drawnHeight();
    };

    Group& stars = add<Group>().anchored(0.5, 0.5);
    const Image& star = stars.add<Image>("image/interface/win/star_on.png").scaled(u * 0.15);
    stars.add<Text>(fmt::format(":{}/{}", starsHave, starLock), 15 * u)
        .colored(goldColor)
        .anchored(0, 0.5)
        .at(star.drawnWidth() / 2, 0);
    stack(stars);
    stack(add<Image>("image/interface/buttons/lock_btn.png").scaled(u * 0.24));

    const int price = shell_.data_obj.price;
    Image& button = add<Image>("image/interface/buttons/unlock.png");
    buttons.registerButton(button, "unlock", [this, price] {
        if (buy(price)) {
            // The unlock is recorded before `succeed`, whose `close` runs the opener's callback at
            // once.
            shell_.login_obj.items[house_.starLockKey()] = openedForGold;
            succeed();
        }
    });
    stack(button.scaled(u * 0.27));

    Image& plate = add<Image>("image/interface/pause/fade.png").scaled(u * 0.2, u * 0.1);
    stack(plate);
    add<Image>("image/interface/coin.png").scaled(u * 0.1).at(middle - 8.5 * u, plate.y);
    add<Text>(std::to_string(price), 10 * u).anchored(0, 0.5).at(middle - 2 * u, plate.y);
}

void EnterLevelWindow::layOutPlay()
{
    const double stripHeight = BoosterStrip::slotSide * u;
    const double stripY = addHeading() + stripHeight / 2 - 0.7 * u;
    // Boosters are paid through this window's `buy`, so too little gold closes it here as well.
    const BoosterStrip::Setup setup{
        .u = u, .scl = scl_, .buy = [this](int cost) { return buy(cost); }, .reportsVideos = true};
    BoosterStrip& strip = add<BoosterStrip>(shell_, buttons, setup).at(shell_.W / 2, stripY);

    const double below = stripY + stripHeight / 2;
    // The alternative layout keeps 8 `u` free above Play, and the button that buys all is centred
    // 3.5 `u` into that gap.
    addPlay(shell_.options_alternative ? below + 8 * u : below);
    if (shell_.options_alternative)
        strip.addBuyAll({shell_.W / 2, below + 3.5 * u}, 20 * u);
}

double EnterLevelWindow::addHeading()
{
    const double middle = shell_.W / 2;
    Image& mini = add<Image>(house_.miniature()).scaled(u * 0.1296).anchored(0.5, 0);
    Text& title = add<Text>(fmt::format("Level {}", house_.levelNumber()), 12 * u).colored(goldColor);
    title.at(middle, panelTop() + title.height() / 2 + 4.5 * u);
    // The picture is placed after the title because it hangs from the title's lower edge, 5.6 `u`
    // higher so that the two overlap.
    mini.at(middle, title.y + title.height() / 2 - 5.6 * u);
    Text& label = add<Text>("get Boosters:", 8.5 * u).colored(goldColor);
    label.at(middle, mini.y + mini.drawnHeight() / 1.4 + label.height() / 2 + 2.3 * u);
    return label.y + label.height() / 2;
}

void EnterLevelWindow::addPlay(double top)
{
    const bool compact = shell_.options_alternative;
    const double middle = shell_.W / 2;
    const int cost = shell_.levelCost();

    Image& button = add<Image>("image/interface/pause/greeny.png");
    button.scaled(u * (compact ? 0.075 : 0.1), u * (compact ? 0.065 : 0.1))
        .at(middle, top + button.drawnHeight() / 2 - u);
    // The cost is captured at layout, so the elixir taken is the amount written on the plate.
    buttons.registerButton(button, "play", [this, cost] {
        if (useElix(cost))
            succeed();
    });
    add<Text>("PLAY", (compact ? 7.5 : 11) * u).at(button.position());

    Rect& plate = add<Rect>(20 * u, (compact ? 7 : 8) * u, Color{0.3, 0.3, 0.3, 0.95}).rounded(2 * u);
    plate.at(middle, button.y + button.drawnHeight() / 2 + plate.size.y / 2 - u);
    // The plate's top lies 1 `u` above the button's lower edge, so it goes in at the button's
    // index, behind it.
    insert(indexOf(button), plate);
    add<Image>("image/interface/pause/drop.png").scaled(u * 0.06).at(middle - 4 * u, plate.y + 0.3 * u);
    add<Text>(std::to_string(cost), 7 * u)
        .colored(costColor(shell_.login_obj.elix, cost))
        .at(middle + 4 * u, plate.y + 0.3 * u);
}

void EnterLevelWindow::succeed()
{
    success = true;
    close();
}

} // namespace windows
