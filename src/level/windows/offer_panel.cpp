/*
 * Puts a title and a booster strip on the panel, and gives the strip one callback that pays.
 */
#include "level/windows/offer_panel.h"

#include "ui/booster_strip.h"
#include "ui/decor.h"

namespace level {

using namespace ui;

OfferPanel::OfferPanel(Shell& shell, Action shop_func) : Panel(shell)
{
    // A failed payment opens the shop and still returns false, so the strip learns that nothing
    // was bought. The shell is held by reference and has to outlive the panel.
    const auto buy = [&shell, shop_func = std::move(shop_func)](int cost) {
        const bool paid = shell.login_obj.spendGold(cost);
        if (!paid)
            shop_func();
        return paid;
    };
    const double scl = shell.scl, u = 2.8 * scl;
    const Text& title = add<Text>("More Boosters", 26 * scl).colored(goldColor).at(shell.W / 2, shell.H / 2 - 70 * scl);
    add<BoosterStrip>(shell, buttons, BoosterStrip::Setup{.u = u, .scl = scl, .buy = buy, .offersBelow = true})
        .at(title.x, title.y + 46 * scl);
}

} // namespace level
