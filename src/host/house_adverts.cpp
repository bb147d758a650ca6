/*
 * Plays the part of an advert network with cards and strips drawn on the game's own stage. Showing
 * a video puts up a card and sets timers that remove it and send the listener its reports; the
 * reports wait on the overlay, the removal on the card itself. The banner is a single strip in the
 * overlay, rebuilt at each `show`.
 */
#include "host/house_adverts.h"

#include "host/overlay_look.h"

namespace host {
namespace {

using namespace stage;

// The countdown bar, the turning ring and the reports all follow `videoTime`, so they change
// together.
constexpr Millis videoTime = 3s, loadTime = 300ms;

struct Poster {
    const char *headline, *line;
    Color glow;
};

constexpr Poster posters[] = {
    {"Eighty houses to rebuild", "From the village to the woods of the elves", rgb(214, 106, 62)},
    {"Dragons hate long chains", "Every piece you link hits them harder", rgb(58, 132, 190)},
    {"Three stars on every roof", "A finished house can be played again", rgb(66, 156, 104)},
};

void addSparkles(Group& card)
{
    constexpr int count = 14;
    Group& ring = card.add<Group>().at(0, -190);
    ring.tween(videoTime).rotateBy(25);
    for (int i = 0; i < count; ++i) {
        // Even sparkles are larger and further out than odd ones. They stand 360 / 14, about 26
        // degrees, apart, so the ring's turn of 25 moves each almost to its neighbour's place.
        const double angle = 2 * pi * i / count, distance = i % 2 ? 262 : 300, side = i % 2 ? 10 : 18;
        Rect& sparkle = ring.add<Rect>(side, side, i % 2 ? cream : gold).rounded(3).rotated(toDegrees(angle) + 45);
        // Five different times, from 900 to 1580 ms, keep neighbours from blinking in step.
        sparkle.at(Vec{std::cos(angle), std::sin(angle)} * distance).blink(900ms + 170ms * (i % 5));
    }
}

void addEmblem(Group& card)
{
    Group& emblem = card.add<Group>().at(0, -190).scaled(0.8);
    emblem.tween(500ms, Ease::outBack).scaleTo(1);
    if (const FilePath icon = "icon.png"; card.stage().pictures().available(icon))
        emblem.add<Image>(icon).sized(340, 340);
}

void addCountdown(Group& card)
{
    constexpr double width = 420, height = 20;
    card.add<Rect>(width + 14, height + 14, night).rounded(17).stroked(brass, 4).at(0, 410);
    // Anchored at its left end, so it grows rightwards only: from -210 to 210, with 7 units of
    // frame around it. It starts as wide as it is high, a full circle.
    Rect& bar = card.add<Rect>(height, height, gold).rounded(height / 2).anchored(0, 0.5).at(-width / 2, 410);
    bar.tween(videoTime).to(bar.size.x, width);
    card.add<Text>("Your reward is on its way", 36).colored(cream).at(0, 470);
}

Group& addCard(Stage& stage, const Poster& poster)
{
    Group& card = addCover(stage);
    card.add<Rect>(layoutHeight, layoutHeight).filledWith({poster.glow, night, {0.5, 0.35}, 0.04, 0.58});
    addSparkles(card);
    addEmblem(card);
    card.add<Text>(poster.headline, 66).gradient(cream, gold).at(0, 200);
    card.add<Text>(poster.line, 38).at(0, 272);
    addCountdown(card);
    return card;
}

} // namespace

void HouseVideos::init(const std::string&, std::function<void(const AdEvent&)> listener)
{
    listener_ = std::move(listener);
    report(AdEvent::Phase::init, 0ms);
}

void HouseVideos::load(const std::string&)
{
    report(AdEvent::Phase::loaded, loadTime);
}

void HouseVideos::show(const std::string&)
{
    // Nothing here resets `card_`: this counts on the ref turning false once the card is removed.
    // A call while a card is up reports nothing.
    if (card_)
        return;
    card_ = addCard(stage_, posters[cardsShown_++ % std::size(posters)]);
    card_->after(videoTime, [card = card_] { card.remove(); });
    report(AdEvent::Phase::shown, videoTime);
    report(AdEvent::Phase::completed, videoTime);
    // The next video reports itself loaded 300 ms after this one ends, without a call to `load`.
    report(AdEvent::Phase::loaded, videoTime + loadTime);
}

void HouseVideos::report(AdEvent::Phase phase, Millis wait)
{
    // The timer holds `this`, so this object must outlive any report still waiting. Without a
    // listener nothing is scheduled, which is why `init` stores it first.
    if (listener_)
        stage_.overlay().after(wait, [this, phase] { listener_({phase}); });
}

void HouseBanners::init(const std::string&, std::function<void(const std::string&)> listener)
{
    stage_.overlay().after(0ms, [listener = std::move(listener)] { listener("the game's own banner is ready"); });
}

void HouseBanners::show(Vec position)
{
    constexpr double height = 28;
    hide();
    // The strip is laid out in layout units and then scaled, so the stage's width is divided by
    // the scale to span it exactly.
    const double scale = stage_.size().y / layoutHeight, width = stage_.size().x / scale;
    // Keeps the whole strip on the stage, however low the position asked for.
    const double top = std::clamp(position.y, 0.0, stage_.size().y - height * scale);
    Group& strip = stage_.overlay().add<Group>().at(stage_.centre().x, top + height * scale / 2).scaled(scale);
    strip.toBack();
    strip.add<Rect>(width, height, plum);
    // The line runs along the top edge, or along the bottom one when the strip sits at the very
    // top of the stage.
    strip.add<Rect>(width, 2, brass).at(0, (top > 0 ? -1 : 1) * (height / 2 - 1));
    const Text& slogan = strip.add<Text>("Skarvel: draw chains, build houses, chase dragons", 20).colored(cream);
    for (const double side : {-1, 1})
        strip.add<Rect>(7, 7, gold).rotated(45).at(side * (slogan.width() / 2 + 18), 0);
    strip_ = strip;
}

} // namespace host
