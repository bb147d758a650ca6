/*
 * Draws a red line under a green one whose x scale is the health, and a row of lightning images,
 * one for each turn of the attack's countdown. `follow` resets the group's place and the green
 * line's scale, but leaves the scale alone while `damaging` is set, because `showHit` tweens it
 * then. The lights change just when `update_reload` is called.
 */
#include "level/dragons/gauges.h"

#include <fmt/core.h>

namespace level {
namespace {

constexpr const char* framePicture = "image/interface/bars/frame.png";
constexpr double frameScale = 0.12;
constexpr Color brightRed{1, 0, 0}, dullRed{0.75, 0.22, 0.18, 0.65};

} // namespace

HealthBar::HealthBar(Stage& stage, double scl)
    : Placeable(stage), hpb_over(addLine(scl, brightRed)), hpb(addLine(scl, {0, 1, 0, 0.9}))
{
    add<Image>(framePicture).scaled(scl * frameScale);
}

Line& HealthBar::addLine(double scl, Color color)
{
    // Half the frame's drawn width, less one `scl`, so that the line ends inside the frame: a
    // picture 500 wide gives 30 - 1 = 29 `scl`.
    const double reach = (stage().pictures().sizeOf(framePicture).x * frameScale / 2 - 1) * scl;
    return add<Line>(Vec{-reach, 0}, Vec{reach, 0}, 3.7 * scl, color);
}

DragonGauges::DragonGauges(const Shell& shell, DragonUnit& dragon)
    : Group(shell.stage), dragon_(dragon), hp_grp_(add<HealthBar>(shell.scl)), lights_(add<Group>())
{
    hp_grp_.y = -dragon.yScale * 120 / 2.2 - 11 * shell.scl;
    lights_.y = hp_grp_.y - 8 * shell.scl;
    highest_ = 16 * shell.scl - lights_.y;
    addLights(shell.scl);
    if (shell.options_debug)
        debugText_ = add<Text>("", 8 * shell.scl, Font::system).outlined();
    follow();
}

void DragonGauges::addLights(double scl)
{
    const int count = dragon_.atk_reload_max;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the dragon: three lights stand at -8, 0 and 8 `scl`.
        const Vec place{(i - (count - 1) / 2.0) * 8 * scl, 0};
        lights_.add<Image>("image/lightning_back.png").at(place).scaled(scl * 0.07);
        fronts_.push_back(&lights_.add<Image>("image/lightning.png").at(place).scaled(scl * 0.07).faded(0));
    }
}

void DragonGauges::follow()
{
    moveTo({dragon_.x, std::max(dragon_.y, highest_)});
    if (!dragon_.damaging)
        showHealth();
    if (debugText_)
        debugText_->setText(
            fmt::format("{} hp, {} turns, weak to {}", dragon_._hp, dragon_.atk_reload, nameOf(dragon_.vul)));
}

void DragonGauges::showHealth()
{
    constexpr int blinkFrames = 10;
    framesAimedAt_ = dragon_.target ? framesAimedAt_ + 1 : 0;
    // The chain's damage is a share of the full health: 0.5 less 30 of 100 shows 0.2. Without the
    // clamp an overkill would turn the line over to the left.
    hp_grp_.hpb.xScale = std::max(0.0, dragon_.health() - dragon_.potential_damage / dragon_._hp_max);
    // Integer division makes blocks of ten frames: bright up to 9, dull from 10 to 19, bright
    // again from 20. Without a target the count stays 0, and the line bright.
    hp_grp_.hpb_over.color = framesAimedAt_ / blinkFrames % 2 == 0 ? brightRed : dullRed;
}

void DragonGauges::update_reload()
{
    // Fills from the right: of three lights, a reload of 2 lights the last one, and 0 lights them
    // all.
    for (int i = 0; i < std::ssize(fronts_); ++i)
        fronts_[i]->tween(300ms, Ease::inQuad).fadeTo(dragon_.atk_reload <= i ? 1 : 0);
}

void DragonGauges::showHit(Action done)
{
    hp_grp_.hpb.tween(350ms, Ease::outQuad).to(hp_grp_.hpb.xScale, dragon_.health()).onDone(std::move(done));
}

} // namespace level
