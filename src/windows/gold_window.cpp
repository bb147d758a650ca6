#include "windows/gold_window.h"

#include "ui/decor.h"

#include <fmt/core.h>

namespace windows {
namespace {

constexpr Color yellow = rgb(253, 254, 15);
constexpr const char* rateBonus = "5_gold_bonus_rate";
/// How wide a price caption may be, in `scl`: the step between the two columns of packs, less a gap. The caption
/// comes from the save, which may hold any text.
constexpr double captionRoom = 80;

} // namespace

GoldWindow::GoldWindow(Shell& shell) : Window(shell, {.scl = shell.scl, .lowerChain = true})
{
    add<Text>("more gold", 32 * shell.scl).gradient(white(), yellow).at(bg->x, panelTop() + 26 * shell.scl);
    addPack("medium_pack", 3, {42, -25});
    addPack("big_pack", 4, {-50, -25});
    addPack("small_pack", 2, {-50, 39});
    addPack("tiny_pack", 1, {42, 39});
    addRateOffer();
}

void GoldWindow::addPack(const std::string& name, int number, Vec offset)
{
    const double scl = shell_.scl;
    const int amount = shell_.goldPacks.at(number - 1);
    const Node& pack =
        newWindowButton(*this, name, bg->position() + offset * scl, fmt::format("image/stuff/gold{}.png", number),
                        scl * 0.25, [this, amount] { shell_.add_gold(amount); });
    add<Text>(shell_.login_obj.productPrices.at(number - 1), 14 * scl)
        .fitted(captionRoom * scl)
        .gradient(yellow, white())
        .at(pack.x, pack.y + pack.drawnHeight() / 2 + 7 * scl);
    addAmount(pack, amount, {10, 10});
}

/// The offset, in `scl`, counts from the picture's top right corner.
void GoldWindow::addAmount(const Node& picture, int amount, Vec offset)
{
    const Vec corner = picture.position() + Vec{picture.drawnWidth() / 2, -picture.drawnHeight() / 2};
    add<Text>(fmt::format("+{}", amount), 12 * shell_.scl).gradient(yellow, white()).at(corner + offset * shell_.scl);
}

void GoldWindow::addRateOffer()
{
    const double scl = shell_.scl;
    Image& bg2 = addPanel(*this, Vec{0.34, 0.08} * scl);
    bg2.y += bg->drawnHeight() / 2 + 36 * scl;

    const Image& coins = add<Image>("image/stuff/gold1.png").scaled(scl * 0.25).at(bg2.x - 52 * scl, bg2.y);
    addAmount(coins, shell_.getCount(rateBonus), {5, 12});

    const Node& rate_btn = newWindowButton(*this, "rate", coins.position() + Vec{92, 9} * scl,
                                           "image/interface/pause/greeny.png", scl * 0.12, [this] { rate(); });
    for (int i = -2; i <= 2; ++i)
        add<Image>("image/interface/win/star_on.png").scaled(u * 0.05).at(rate_btn.position() + Vec{6.0 * i, -10} * u);
    add<Text>("Rate", 15 * scl).at(rate_btn.position());
}

void GoldWindow::rate()
{
    Dialogs& dialogs = shell_.platform.dialogs;
    if (shell_.login_obj.feedbacked) {
        dialogs.alert("Rate", "You have already rated, thank you :)", {"ok"});
        return;
    }
    // The answer may come after the window has gone, or after the answer to a second alert.
    const auto answered = [&shell = shell_](int button) {
        if (button != 0 || shell.login_obj.feedbacked)
            return;
        shell.login_obj.feedbacked = true;
        if (!shell.settings.review_url.empty())
            shell.platform.dialogs.openUrl(shell.settings.review_url);
        shell.add_gold(shell.getCount(rateBonus));
    };
    dialogs.alert("Rate", "Leave a comment for us, please :)", {"ok", "no"}, shell_.mainGroup.guarded(answered));
}

} // namespace windows
