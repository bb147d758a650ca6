/*
 * Plays the routes of a set of pieces as tweens and counts the arrivals down to the call of
 * `done`. Pieces without steps are dropped first, and if none is left `done` is called before
 * `run` returns.
 */
#include "match3/router.h"

namespace match3 {
namespace {

constexpr stage::Millis cell_time{150};

} // namespace

void Router::run(std::vector<Journey> journeys, stage::Action done)
{
    done_ = std::move(done);
    std::erase_if(journeys, [](const Journey& journey) { return journey.steps.empty(); });
    // Set before any tween is made, because `arrive` takes zero to mean that all are there.
    counter_ = static_cast<int>(journeys.size());
    if (counter_ == 0)
        return finish();

    // New pieces enter one behind the other, so the one with the longest way goes first.
    std::ranges::stable_sort(journeys, std::greater{}, [](const Journey& journey) { return journey.steps.size(); });
    int entered = 0;
    for (const Journey& journey : journeys) {
        // Only new pieces wait, each 150 ms longer than the one before: 0, 150, 300. Those already
        // on the board start at once.
        send(journey, journey.isNew ? cell_time * entered++ : stage::Millis{});
        if (journey.isNew)
            journey.item->invokeEvent(ItemEvent::Name::move, 0, ItemEvent::Phase::began);
    }
}

void Router::send(const Journey& journey, stage::Millis delay)
{
    Item& item = *journey.item;
    stage::Tween& way = tween(delay);
    // One leg for each step, so a route of three steps takes 450 ms after its delay.
    for (const stage::Vec step : journey.steps)
        way.then(cell_time).to(item.x, step.x).to(item.y, step.y);
    way.onDone([this, &item] { arrive(item); });
}

void Router::arrive(Item& item)
{
    if (--counter_ == 0)
        finish();
    item.invokeEvent(ItemEvent::Name::move, 0, ItemEvent::Phase::ended);
}

void Router::finish()
{
    remove();
    done_();
}

} // namespace match3
