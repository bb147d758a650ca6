#include "level/touch_router.h"

#include "level/level_scene.h"

#include <utility>

namespace level {

TouchRouter::TouchRouter(LevelScene& level) : Concern(level)
{
    // Larger than the screen, so that it also hears a finger that is lifted beyond the edge.
    Rect& pane = level.add<Rect>(100 * W, 100 * H).at(W / 2, H / 2).hidden();
    pane.hitTestable = true;
    pane.onTouch([this](const Touch& touch) { return screenTouch(touch); });
}

bool TouchRouter::buttonsEnabled() const
{
    return state_.buttonsEnabled();
}

bool TouchRouter::boardOpen() const
{
    return state_.boardOpen(level_.windows.open(), shell_.director.leaving());
}

bool TouchRouter::covered() const
{
    return state_.covered(level_.windows.open(), shell_.director.leaving());
}

/// True keeps the touch from the board, and from the stage-wide listeners.
bool TouchRouter::screenTouch(const Touch& touch)
{
    // A touch began again before its release came, which a window system may do when the button goes up elsewhere: it
    // is cancelled where it was last seen, by the same rules as any other. So no part stays in the air, no chain
    // half-drawn, and no button acts.
    if (const auto lost = touchRecords_.find(touch.id); touch.phase == Phase::began && lost != touchRecords_.end())
        screenTouch({Phase::cancelled, lost->second.last, touch.id});
    if (shell_.director.leaving() || level_.windows.shop() || level_.windows.takeTouch(touch)) {
        forget(touch.id);
        level_.buttons.clearHighlights();
        return true;
    }
    if (touch.phase == Phase::began)
        touchRecords_[touch.id] = begin(touch.position);
    const auto found = touchRecords_.find(touch.id);
    if (found == touchRecords_.end())
        return true;

    if (touch.phase == Phase::moved)
        found->second.last = touch.position;
    const TouchRecord record = found->second;
    if (touch.lifted()) {
        touchRecords_.erase(found);
        lift(record, touch);
    } else if (touch.phase == Phase::moved) {
        move(record, touch.position);
    }
    return record.onButton || record.tar || (level_.board.visible() && !boardOpen());
}

/// A window took the touch: a part that it dragged goes back.
void TouchRouter::forget(int id)
{
    if (const auto found = touchRecords_.find(id); found != touchRecords_.end()) {
        if (const Ref<HousePart> part = found->second.tar)
            level_.house.returnPart(*part);
        touchRecords_.erase(found);
    }
}

TouchRouter::TouchRecord TouchRouter::begin(Vec point)
{
    if (level_.buttons.hitButtons(point))
        return {.onButton = true, .last = point};
    if (covered())
        return {.last = point};
    if (DragonUnit* dragon = level_.dragons.getNearestDrake(point); dragon && !level_.board.covers(point)) {
        level_.hint.addDrakeHint(*dragon);
        return {.last = point};
    }
    level_.hint.removeDrakeHint();
    HousePart* part = level_.house.getNearestItem(point);
    if (part)
        level_.house.grab(*part);
    return {.tar = part, .last = point};
}

void TouchRouter::move(const TouchRecord& record, Vec point)
{
    if (record.tar)
        level_.house.drag(*record.tar, point);
    else
        level_.buttons.hitButtons(point);
}

/// A part is dropped and a chain ends where the finger left, whether it was seen to or not; only a release presses.
void TouchRouter::lift(const TouchRecord& record, const Touch& touch)
{
    const Vec point = touch.position;
    if (record.tar)
        return level_.house.drop(*record.tar, point);

    // The chain goes first, so that no button ever acts on a half-drawn one.
    const bool endsChain = !record.onButton && !level_.board.game.selection().empty();
    level_.board.game.loseFocus();
    level_.buttons.clearHighlights();
    if (!touch.released())
        return;
    if (level_.buttons.find(point) && !endsChain)
        pressButton(point);
    else if (!level_.board.covers(point))
        level_.boosters.hideBar();
}

void TouchRouter::pressButton(Vec point)
{
    const ui::ScreenButton& button = *level_.buttons.find(point);
    // A copy, since the act may remove its own button.
    if (const Action act = button.act; act && (button.god || buttonsEnabled()))
        act();
    if (covered())
        letPartsGo();
}

/// A window has opened while another finger was dragging.
void TouchRouter::letPartsGo()
{
    for (auto& [id, record] : touchRecords_)
        if (const Ref<HousePart> part = std::exchange(record.tar, nullptr))
            level_.house.returnPart(*part);
}

} // namespace level
