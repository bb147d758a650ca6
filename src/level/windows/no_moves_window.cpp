/*
 * Offers moves for gold or for a video, or accepts the defeat. Buying only sends glitter off: the
 * gold is taken and the moves are added when it arrives, in `Interruptions::sendMoves`. Until then
 * `bought_` blocks a second purchase, while the attempt's counters in the state carry the price
 * and the video limit over to the next opening.
 */
#include "level/windows/no_moves_window.h"

#include "level/level_scene.h"
#include "ui/decor.h"

#include <fmt/core.h>

namespace level {

// The price grows by equal steps. With a base of 100 and a growth of 1.5, the first pack costs
// 100, the next 150, then 300. The first product is 0, which is why the base steps in, and a
// negative base ends at 0.
int movesPrice(int packsBought, double baseCost, double growth)
{
    const double price = packsBought * growth * baseCost;
    return std::max(0, roundToInt(price > 0 ? price : baseCost));
}

NoMovesWindow::NoMovesWindow(LevelScene& level)
    : DropWindow(level),
      moves_price_(movesPrice(state_.movesBought, shell_.get_prm("buy_moves_cost"), shell_.get_prm("buy_moves_cost_x")))
{
    ui::addChains(*this, scl);
    add<Image>("image/interface/win/bg_rect.png").scaled(scl * 0.2, scl * 0.4).at(stage().centre());
    title_ = &add<Text>(fmt::format("+ {} moves", shell_.getCount("buy_moves_bonus")), 32 * scl)
                  .gradient(white(), rgb(255, 10, 15))
                  .at(W / 2, H / 2 - 80 * scl);
    addPurse();
    addChoices();
    dropIn([this] {
        shell_.sound_play("no_moves");
        level_.board.setVisible(false);
    });
}

void NoMovesWindow::addChoices()
{
    // Rows lie 60 apart, at -45, 15 and 75 times `scl` from the middle.
    const auto row = [this](int index) { return Vec{W / 2, H / 2 + (60 * index - 45) * scl}; };
    Node& yes = *addChoice({"yes", "yes", Icon::restart, [this] { buyMoves(); }}, row(0)).node;
    Node& price = addPrice(yes, "image/interface/coin.png", moves_price_, white());
    ui::ScreenButton& video = addChoice({"video", "video", Icon::play, [this] { watchVideo(); }}, row(1));
    if (!videosLeft())
        video.makeGrey();
    Node& no = *addChoice({"no", "no", Icon::cross, [this] { giveUp(); }}, row(2)).node;

    fadeInOnLanding(yes, 500ms, 800ms);
    fadeInOnLanding(*video.node, 500ms, 800ms);
    fadeInOnLanding(price, 500ms, 600ms);
    fadeInOnLanding(no, 800ms, 600ms);
}

void NoMovesWindow::fadeInOnLanding(Node& node, Millis delay, Millis time)
{
    node.alpha = 0;
    // The delay runs from the building of the window, so the drop's time is added: 700 + 500 ms
    // for the first buttons.
    node.tween(time, Ease::outQuad).delay(dropTime + delay).fadeTo(1);
}

void NoMovesWindow::buyMoves()
{
    if (bought_)
        return;
    // Gold is only compared here. `bought_` stays false, so after a visit to the shop the button
    // works again.
    if (shell_.login_obj.gold < moves_price_)
        return level_.windows.openShop();
    bought_ = true;
    ++state_.movesBought;
    level_.windows.sendMoves(title_->position(), shell_.getCount("buy_moves_bonus"), moves_price_);
}

void NoMovesWindow::watchVideo()
{
    if (bought_)
        return;
    const HouseId house = setup_.house;
    shell_.platform.analytics.event("video", fmt::format("{} {}", nameOf(house.loc), house.lvl), "moves_buying");
    // The scene's frame finds the reward in its slot.
    bought_ = shell_.adverts.offerVideo(Reward::moves, {});
    if (bought_)
        ++state_.videoMovesTaken;
}

void NoMovesWindow::giveUp()
{
    RewardSlot& video = shell_.adverts.slot(Reward::moves);
    // While `get` is set the tap does nothing, and the level is not yet lost.
    if (video.get)
        return;
    // A video that never reported back would otherwise take the reward of the next one.
    video.cur = false;
    level_.windows.show_defeat();
}

} // namespace level
