/*
 * Turns random numbers into touches, key presses and changes to the clock, network, disk and
 * videos. strike() picks one weighted prank and runs it. The pranks share two fingers, whose
 * remembered places decide whether a touch begins or moves, so one prank may leave a finger down
 * and a later one drag or lift it. Touches go out only through putDown and takeOff, which keep
 * those places true.
 */
#include "playtest/mischief.h"

#include "map/map_scene.h"
#include "title/title_scene.h"
#include "ui/options_widget.h"

#include <utility>

namespace playtest {

// Draws a prank evenly and keeps it with a chance of its weight over the heaviest, or else draws
// again. With 24 as the heaviest, drawChain is kept 20 times in 24 and pressBack once in 24.
// Outside a level those that need one are drawn again too; the loop still ends, because tapAbout
// passes both tests.
void Mischief::strike()
{
    struct Prank {
        int weight;
        void (Mischief::*act)();
        bool needsLevel = false;
    };
    // dragPart, useBooster and runShortOfMoves use game_.level() without asking whether there is
    // one, so they must keep their true.
    static constexpr Prank pranks[] = {
        {24, &Mischief::tapAbout},        {16, &Mischief::moveFinger},
        {16, &Mischief::liftFinger},      {20, &Mischief::drawChain, true},
        {10, &Mischief::dragPart, true},  {3, &Mischief::pause, true},
        {8, &Mischief::useBooster, true}, {1, &Mischief::runShortOfMoves, true},
        {1, &Mischief::pressBack},        {2, &Mischief::suspend},
        {2, &Mischief::jumpClock},        {3, &Mischief::upsetWorld},
        {3, &Mischief::reportVideo},      {3, &Mischief::answerAlert},
    };
    const int heaviest = std::ranges::max(pranks, {}, &Prank::weight).weight;
    for (;;) {
        const Prank prank = random_.pick(pranks);
        if (random_.between(1, heaviest) <= prank.weight && (!prank.needsLevel || game_.scene<level::LevelScene>()))
            return (this->*prank.act)();
    }
}

// Has to come before the bot's turn, or the bot would play with a strange finger on the screen and
// a full disk.
void Mischief::calmDown()
{
    for (Finger& finger : fingers_)
        takeOff(finger);
    game_.mailbox.held = game_.files.diskFull = false;
    game_.http.online = true;
}

// Fingers

Vec Mischief::anywhere()
{
    // A dragging finger can leave the window.
    const Vec reach = game_.stage.size() * 0.52;
    return game_.stage.centre() + Vec{random_.spread(reach.x), random_.spread(reach.y)};
}

// Three times in ten, or when nothing is on offer, the finger goes anywhere. Otherwise the pick is
// even over the list, so on a screen full of buttons the part or the dragon is chosen less often.
Vec Mischief::somethingTempting()
{
    std::vector<Vec> places = buttonPlaces();
    if (auto* level = game_.scene<level::LevelScene>()) {
        places.push_back(game_.cellToScreen({random_.between(1, level::boardColumns), //
                                             random_.between(1, level::boardRows)}));
        if (const level::HousePart* part = level->house.part())
            places.insert(places.end(), {part->position(), level->house.fingerFor(part->slot)});
        if (const level::DragonUnit* dragon = level->dragons.living())
            places.push_back(dragon->position());
    }
    return places.empty() || random_.chance(0.3) ? anywhere() : random_.pick(places);
}

std::vector<Vec> Mischief::buttonPlaces()
{
    std::vector<Vec> places;
    const auto add = [&](ui::ButtonList& buttons) {
        for (const ui::ScreenButton* button : buttons.active())
            if (Box::around(game_.stage.centre(), game_.stage.size()).contains(button->centre()))
                places.push_back(button->centre());
    };
    for (ui::Panel* panel : game_.stage.root().descendants<ui::Panel>())
        add(panel->buttons);
    for (ui::OptionsWidget* widget : game_.stage.root().descendants<ui::OptionsWidget>())
        for (const Node* item : widget->children())
            places.push_back(item->contentPosition());
    if (auto* level = game_.scene<level::LevelScene>()) {
        add(level->buttons);
    } else if (auto* title = game_.scene<title::TitleScene>()) {
        add(title->buttons);
    } else if (auto* map = game_.scene<map::MapScene>(); map && (!map->window() || random_.chance(0.2))) {
        // Behind an open window these are offered only one time in five, which leaves the other
        // taps to the window.
        add(map->buttons);
        add(map->hud.buttons);
    }
    return places;
}

/// A finger that is down already slides there.
void Mischief::putDown(Finger& finger, Vec place)
{
    // The exchange stores the new place and returns the old one: empty gives began, a place gives
    // moved, so a finger that is down does not begin twice.
    game_.stage.touch({std::exchange(finger.at, place) ? Phase::moved : Phase::began, place, finger.id});
}

// Does nothing to a finger that is up, so callers need not ask. The touch ends at the last place
// it was sent to.
void Mischief::takeOff(Finger& finger, Phase phase)
{
    if (const auto place = std::exchange(finger.at, {}))
        game_.stage.touch({phase, *place, finger.id});
}

void Mischief::tap(Vec place)
{
    Finger& finger = anyFinger();
    // Without this a finger still down would slide to the place instead of tapping it.
    takeOff(finger);
    putDown(finger, place);
    takeOff(finger);
}

void Mischief::tapInLevel(std::string_view button)
{
    auto* level = game_.scene<level::LevelScene>();
    if (const ui::ScreenButton* found = level ? level->buttons.named(button) : nullptr)
        tap(found->centre());
}

void Mischief::tapAbout()
{
    const Vec place = somethingTempting();
    tap(place);
    while (random_.chance(0.25)) {
        game_.frames(random_.between(0, 4));
        tap(place);
    }
}

void Mischief::moveFinger()
{
    const Vec place = somethingTempting();
    putDown(anyFinger(), place);
}

void Mischief::liftFinger()
{
    const Phase phase = random_.chance(0.3) ? Phase::cancelled : Phase::ended;
    takeOff(anyFinger(), phase);
}

void Mischief::pressBack()
{
    for (const bool down : {true, false})
        game_.stage.key({Key::back, down});
}

// In a level

void Mischief::drawChain()
{
    const std::vector<Chain> chains = game_.chainsOf(nameOf(random_.pick(elements)), 12);
    if (chains.empty())
        return;
    Finger& finger = anyFinger();
    // Lifted first, so that the first cell begins a touch and the rest move it. Three times in ten
    // the finger then stays on the last cell and the chain is left unfinished.
    takeOff(finger);
    for (const match3::Cell cell : random_.pick(chains))
        putDown(finger, game_.cellToScreen(cell));
    if (random_.chance(0.7))
        takeOff(finger);
}

void Mischief::dragPart()
{
    const level::House& house = game_.level().house;
    if (!house.part())
        return;
    const Vec from = house.part()->position();
    const Vec to = random_.chance(0.7) ? house.fingerFor(house.part()->slot) : anywhere();
    Finger& finger = anyFinger();
    takeOff(finger);
    putDown(finger, from);
    putDown(finger, to);
    if (random_.chance(0.5))
        takeOff(finger);
}

void Mischief::pause()
{
    tapInLevel("pause");
}

/// Every level's end takes the boosters away, so new ones are slipped into the bag.
void Mischief::useBooster()
{
    const Booster booster = random_.pick(boosters);
    if (!game_.level().boosters.barShown()) {
        if (int& count = game_.profile().consumes[booster]; count == 0)
            count = random_.between(0, 2);
        tapInLevel("bag");
        game_.frames(random_.between(3, 7));
    }
    tapInLevel(nameOf(booster));
}

/// Or else few bursts would last until the moves run out.
void Mischief::runShortOfMoves()
{
    // With 8 moves left, spare is 7 and one move remains. A level already decided is left alone.
    if (const int spare = game_.stats().moves - 1; spare > 0 && !game_.level().state.decided() && random_.chance(0.4))
        game_.level().addMoves(-spare);
}

// The world

void Mischief::suspend()
{
    if (random_.chance(0.8))
        for (Finger& finger : fingers_)
            takeOff(finger, Phase::cancelled);
    game_.stage.lifecycle(Lifecycle::suspend);
    // Checked at once, before later frames or the clock can change what the suspend left behind.
    watchdog_.checkSave();
    game_.frames(random_.between(0, 5));
    if (random_.chance(0.5))
        jumpClock();
    game_.stage.lifecycle(Lifecycle::resume);
}

void Mischief::jumpClock()
{
    constexpr Millis reaches[] = {10s, 10min, 48h, 24h * 365};
    // The spread runs both ways: 48h with -0.5 sets the clock back a day.
    game_.clock.sinceEpoch += random_.pick(reaches) * random_.spread(1);
    // The game itself stalls as well.
    game_.stage.advance(random_.unit() * 200ms);
}

void Mischief::upsetWorld()
{
    // Each switch is thrown afresh, so this may mend as well as break.
    game_.mailbox.held = random_.chance(0.3);
    game_.files.diskFull = random_.chance(0.2);
    game_.http.online = random_.chance(0.7);
    for (headless::FakeAdNetwork* network : {&game_.videos, &game_.secondVideos}) {
        network->stocked = random_.chance(0.8);
        network->playsAtOnce = random_.chance(0.5);
    }
}

/// Late, twice, or for a video that nobody asked for.
void Mischief::reportVideo()
{
    using enum AdEvent::Phase;
    const AdEvent::Phase phase = random_.pick(std::array{loaded, shown, completed, error});
    (random_.chance(0.7) ? game_.videos : game_.secondVideos).send(phase);
}

void Mischief::answerAlert()
{
    if (const auto& alerts = game_.dialogs.alerts; !alerts.empty())
        game_.dialogs.answer(random_.between(0, static_cast<int>(alerts.front().buttons.size()) - 1));
}

} // namespace playtest
