/*
 * Shows the player's stock of boosters as a row of buttons, and spends one when its button is
 * pressed. The bar starts out of view with its buttons disabled; show() brings counts and buttons
 * up to date before it slides in, and hide() disables them before it slides out. A press goes
 * through use(), which notes the move, takes one from the stock, hides the bar and runs the
 * callback last.
 */
#include "level/boosters/bar.h"

#include "level/level_scene.h"
#include "ui/booster_strip.h"

#include <fmt/core.h>

#include <utility>

namespace level {

void DigitCounter::setValue(int value)
{
    clear();
    for (const char digit : std::to_string(value)) {
        // The digits added so far give the place: 12 puts its 1 at 0 and its 2 at 24. Without
        // clear() a new number would go on after the old one.
        const double place = 24.0 * numChildren();
        add<Image>(fmt::format("image/interface/texts/{}.png", digit)).at(place, 0);
    }
}

Bar::Bar(LevelScene& level, std::function<void(Booster)> onConsumUsed)
    : Concern(level), group_(layers_.panels.add<Group>().scaled(0.25 * scl)), onConsumUsed_(std::move(onConsumUsed))
{
    group_.add<Image>("image/interface/bg_elements/bag_window.png").rotated(90);
    group_.at(outOfView(), H / 2 - 25 * scl + group_.drawnHeight() / 2);
    for (const Booster booster : boosters)
        addSlot(booster);
}

void Bar::addSlot(Booster booster)
{
    constexpr double step = 195;
    Group& group = group_.add<Group>().at(step * (static_cast<int>(booster) - 1), 0);
    const Image& picture = group.add<Image>(ui::boosterPicture(booster)).scaled(0.85);
    Slot& slot = slots_[booster];
    slot.counter = &group.add<DigitCounter>().at(picture.width() * 0.36, picture.height() * 0.25);
    slot.button = &level_.buttons.registerButton(group, nameOf(booster), [this, booster] { use(booster); });
    slot.button->w = picture.width() * group_.xScale;
    slot.button->h = picture.height() * group_.yScale;
    slot.button->disabled = true;
}

bool Bar::isactive(Booster booster) const
{
    const std::optional<int> last_move = slots_[booster].last_move;
    // Used at move 12 with a cooldown of 5, a booster is ready again from move 17; one not used
    // yet has no wait.
    const bool cooled = !last_move || state_.stats_obj.moves_done - *last_move >= setup_.cooldowns[booster];
    return shell_.login_obj.consumes[booster] > 0 && cooled;
}

void Bar::show()
{
    if (!std::exchange(hidden_, false))
        return;
    for (const Booster booster : boosters) {
        const Slot& slot = slots_[booster];
        slot.counter->setValue(shell_.login_obj.consumes[booster]);
        slot.button->disabled = !isactive(booster);
        slot.button->node->alpha = slot.button->disabled ? 0.4 : 1;
    }
    slideTo(W / 2);
}

void Bar::hide()
{
    if (std::exchange(hidden_, true))
        return;
    for (const Slot& slot : slots_)
        slot.button->disabled = true;
    slideTo(outOfView());
}

void Bar::slideTo(double x)
{
    // A hide() in the middle of show()'s slide starts from where the bar is, with no older tween
    // pulling against it.
    group_.cancelTweens();
    group_.tween(200ms).xTo(x);
}

void Bar::use(Booster booster)
{
    if (!isactive(booster))
        return;
    Slot& slot = slots_[booster];
    slot.last_move = state_.stats_obj.moves_done;
    slot.counter->setValue(--shell_.login_obj.consumes[booster]);
    hide();
    onConsumUsed_(booster);
}

} // namespace level
