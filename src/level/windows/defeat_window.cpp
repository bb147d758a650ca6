/*
 * Lays out the window of a lost level and picks how boosters are sold: a strip that takes gold
 * directly, or a panel that opens the shop when gold is short. The constructor ends by starting
 * the drop, while the sound, the pause flag and the hud's leaving wait for the landing.
 */
#include "level/windows/defeat_window.h"

#include "level/level_scene.h"
#include "ui/booster_strip.h"
#include "ui/decor.h"

namespace level {

DefeatWindow::DefeatWindow(LevelScene& level) : DropWindow(level)
{
    ui::addChain(*this, scl);
    const Image& panel = ui::addPanel(*this, Vec{0.4, 0.4} * scl);
    add<Text>("level failed", 32 * scl).gradient(rgb(255, 0, 0), white()).at(W / 2, H / 2 - 110 * scl);
    if (shell_.options_alternative)
        addVideoOffer(panel.drawnHeight() / 100);
    else
        consum_mc_ = &add<OfferPanel>(shell_, [this] { level_.windows.openShop(); });
    addPurse();

    const double row = H / 2 + 105 * scl;
    addReplay({W / 2 - 49 * scl, row}, 0.16);
    addChoice({"to_map", "to map", Icon::cross, [this] { shell_.show_map(); }}, {W / 2 + 49 * scl, row}, 0.16);
    dropIn([this] { land(); });
}

// `u` is a hundredth of the panel's drawn height: at 500 it is 5, and the buy-all button is given
// 19 * 5 = 95.
void DefeatWindow::addVideoOffer(double u)
{
    const auto buy = [this](int cost) { return shell_.login_obj.spendGold(cost); };
    auto& strip = add<ui::BoosterStrip>(shell_, level_.buttons, ui::BoosterStrip::Setup{u, scl, buy});
    strip.at(W / 2, H / 2 - 25 * scl);
    strip.addBuyAll({W / 2, strip.y + 50 * scl}, 19 * u);
}

void DefeatWindow::land()
{
    shell_.sound_play("level_failed");
    level_.dragons.retire();
    state_._pause = true;
    level_.hud.slideAway();
}

} // namespace level
