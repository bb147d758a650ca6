/*
 * Plays scripted levels up to the moments worth a picture and takes them. A story puts its rows
 * and settings in place, starts a level, then mixes play with waits and snaps; levelStories()
 * pairs the stories with names. Rows have to be set before the level starts. Many conditions given
 * to await play a move themselves before they answer, so the game moves on by their being asked
 * again and again.
 */
#include "playtest/shots/shoot.h"
#include "ui/options_widget.h"

namespace playtest {
namespace {

/// A level without a lesson of its own.
constexpr int plainLevel = 12;

/// Starts on a board that the story lays out, with moves to spare and no dragon unless `rows` says otherwise.
void startOn(Shoot& game, int levelNumber, const std::vector<std::string>& board, Rows rows = {})
{
    // merge() keeps the keys that are already there, so the caller's rows win over the board's,
    // and those over the defaults: defeat() passes max_moves 1, and the 60 is dropped.
    rows.merge(boardRows(board));
    rows.merge(Rows{{"max_moves", "60"}, {"dragon_on_turn", "0"}});
    game.setRows(levelNumber, rows);
    game.skipTutorials();
    game.startLevel(levelNumber);
}

// Gives the wanted kind a probability of 1 and the others 0, so that no other turns up in the
// picture.
Rows dragonRows(DragonKind kind)
{
    Rows rows{{"dragon_on_turn", "0;6"}};
    for (const DragonKind other : allDragonKinds)
        rows[colourOf(other) + "_dragon_prob"] = other == kind ? "1" : "0";
    return rows;
}

/// Places the waiting part, or draws a chain of three, which achieves little. No time passes.
void passMove(Shoot& game)
{
    if (game.partReady())
        return game.placePart();
    // While the board is busy nothing happens, so callers repeat this inside await.
    if (!game.level().awaitsChain())
        return;
    for (const Element element : elements)
        if (const Chain chain = game.findChain(nameOf(element), 3); !chain.empty())
            return game.dragChain(chain);
}

// Waits until the dragon is in the middle half of the width, high on the screen; at 720 by 1280
// that is 180 to 540 across and about 179 to 448 down. The reference is good only while the dragon
// lives, which is why fight() wraps it in a Ref.
level::DragonUnit& dragonInView(Shoot& game)
{
    const Box sky{0.25 * game.shell().W, 0.14 * game.shell().H, 0.75 * game.shell().W, 0.35 * game.shell().H};
    const level::Dragons& dragons = game.level().dragons;
    game.await("a dragon", [&] { return dragons.living() && sky.contains(dragons.living()->position()); });
    return *dragons.living();
}

void playUntilPart(Shoot& game)
{
    // Asks before playing, so a part that already waits is left alone, and again after the step,
    // so a new one is noticed at once.
    game.await("a part", [&] { return game.partReady() || (game.playStep(), game.partReady()); });
}

void takeBooster(Shoot& game, Booster booster, const std::string& name)
{
    game.push(game.level().buttons, "bag");
    game.snapAfter(600ms, name + "-bar");
    game.push(game.level().buttons, nameOf(booster));
    game.snapAfter(1200ms, name + "-out");
}

// Play

void chains(Shoot& game)
{
    startOn(game, plainLevel, {"cfsgcfs", "wwcfsgc", "fswwgwf", "gcfswcw", "sGggfsw", "cfscgfc"});
    // Cells are column and row, counted from 1 at the top left: {5, 4} is the w in gcfswcw. The
    // chain takes the eight w of the board, and some of its steps are diagonal.
    const Chain water{{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 3}, {7, 4}, {7, 5}};
    game.drawChain(water);
    game.snapAfter(1s, "play-chain");
    // drawChain leaves the finger down, so the story can go back one cell before it lifts.
    game.slide(game.cellToScreen({7, 4}));
    game.lift(game.cellToScreen({7, 4}));
    game.snapAfter(250ms, "play-chain-collected");
}

/// One goal of a round is met while another is still open, so its check mark stands beside the counts.
void goalMet(Shoot& game)
{
    // Its second round needs fire and sun.
    startOn(game, 9, {});
    game.await("a met goal", [&] {
        const level::Round& round = *game.level().state.round();
        const auto needed = [&](Element element) { return round.needs[element] > 0; };
        const auto open = [&](Element element) { return round.missing(element) > 0; };
        // A round with a single need cannot show one goal met and another open, so it is played
        // on.
        if (game.partReady() || std::ranges::count_if(elements, needed) < 2)
            return game.playStep(), false;
        if (std::ranges::count_if(elements, open) < std::ranges::count_if(elements, needed))
            return true;
        std::optional<Element> nearest;
        for (const Element element : elements)
            if (open(element) && (!nearest || round.missing(element) < round.missing(*nearest)))
                nearest = element;
        // nearest is set here: at least two elements are needed, and no fewer are open. Going for
        // the one that lacks least closes one goal while another stays open.
        const Chain chain = game.findChain(nameOf(*nearest));
        chain.size() >= 3 ? game.playChain(chain) : passMove(game);
        return false;
    });
    game.snapAfter(2s, "play-goal-met");
}

void superPiece(Shoot& game)
{
    startOn(game, plainLevel, {"CfsWcfS", "wwcfsgc", "fswFgwf", "gcfswcw", "sgGgfsw", "cfscgfc"});
    // Runs over g, G and g in the fifth row, and waits there until the lift.
    game.drawChain({{2, 5}, {3, 5}, {4, 5}});
    game.snapAfter(1s, "play-super-piece");
    game.lift(game.cellToScreen({4, 5}));
    game.snapAfter(250ms, "play-super-piece-burst");
}

void obstacles(Shoot& game)
{
    startOn(game, plainLevel, {"#fsgcf#", "wwcfsgc", "f12345f", "gcsssfw", "==BfB==", "#fs#gf#"});
    game.snapAfter(1s, "play-obstacles");
    // The three s of the fourth row, right under 2, 3 and 4 and right above both B.
    game.dragChain({{3, 4}, {4, 4}, {5, 4}});
    game.snapAfter(250ms, "play-obstacles-hit");
}

void dragon(Shoot& game, DragonKind kind)
{
    // Kinds numbered 0, 1 and 2 play in levels 8, 24 and 40.
    startOn(game, 8 + 16 * static_cast<int>(kind), {}, dragonRows(kind));
    game.wait(3s);
    dragonInView(game);
    game.snap("dragon-" + colourOf(kind));
}

void fight(Shoot& game)
{
    game.settings.options_cheats = true;
    startOn(game, 20, {}, dragonRows(DragonKind::red));
    game.wait(2s);
    game.tap(dragonInView(game).position());
    game.snapAfter(1500ms, "fight-hint");
    // Kept, because the lift has to happen on the chain's last cell.
    const Chain chain = game.bestChain();
    game.drawChain(chain);
    game.snapAfter(500ms, "fight-aim");
    game.lift(game.cellToScreen(chain.back()));
    game.snapAfter(800ms, "fight-hit");
    game.settle();

    // The Ref lets the conditions below notice a dragon that has gone, instead of reading from it.
    const Ref dragon(dragonInView(game));
    game.await("the last light", [&] { return passMove(game), dragon && dragon->atk_reload == 0; });
    game.await("the fireball", [&] { return dragon && dragon->_reload < 1ms; });
    game.snapAfter(200ms, "fight-attack");
    game.snapAfter(500ms, "fight-burning");
}

/// From the grey picture to the finished house.
void house(Shoot& game, int levelNumber)
{
    const std::string name = "house-" + HouseId::ofLevel(levelNumber).text();
    game.skipTutorials();
    game.enterLevel(levelNumber);
    game.snapAfter(520ms, name + "-whole");
    game.snapAfter(4s, name + "-grey");
}

void finale(Shoot& game, Location location)
{
    // One wait per location, in the order of the locations; a new one needs its own.
    constexpr PerNoun<Location, Millis, locations.size()> atItsBest{{3400ms, 1900ms, 3s, 6400ms}};
    startOn(game, HouseId{location, 10}.levelNumber(), {});
    game.playUntilWon();
    game.snapAfter(atItsBest[location], "finale-" + nameOf(location));
}

// Lessons

void chainLesson(Shoot& game)
{
    // Unlike startOn(), the lessons do not call skipTutorials(), which would take away what they
    // are to show.
    game.startLevel(1);
    game.snapAfter(100ms, "tutorial-chain");
    game.playChain(game.findChain("green"));
    playUntilPart(game);
    game.snapAfter(700ms, "tutorial-part");
}

void part(Shoot& game)
{
    startOn(game, plainLevel, {});
    playUntilPart(game);
    game.snapAfter(1s, "play-part-waiting");
    const level::HousePart& part = *game.level().house.part();
    game.press(part.position());
    // Halfway between the part and its slot. The lift then happens at fingerFor(), since the
    // finger's place is not the slot's own.
    game.slide((part.position() + part.slot) / 2);
    game.snapAfter(500ms, "play-part-dragged");
    game.slide(game.level().house.fingerFor(part.slot));
    game.lift(game.level().house.fingerFor(part.slot));
    game.snapAfter(400ms, "play-part-placed");
}

void dragonLesson(Shoot& game)
{
    game.enterLevel(2);
    game.snapAfter(1100ms, "tutorial-dragon-alarm");
    game.wait(2s);
    const level::DragonUnit& dragon = dragonInView(game);
    game.snap("tutorial-dragon");
    game.tap(dragon.position());
    game.snapAfter(600ms, "tutorial-weakness");
}

void boosterLesson(Shoot& game, Booster booster, int levelNumber)
{
    const std::string name = "tutorial-" + nameOf(booster);
    game.startLevel(levelNumber);
    game.snapAfter(1s, name + "-bag");
    takeBooster(game, booster, name);
}

void robotLesson(Shoot& game)
{
    game.settings.options_cheats = true;
    game.setRows(6, dragonRows(DragonKind::red));
    game.startLevel(6);
    // Each round passes a move and gives the dragon three seconds before it looks for a burnt
    // part.
    game.await("a burnt part", [&] { return passMove(game), game.wait(3s), game.level().state.part_burnt; });
    // A waiting part is placed first and the answer is false, so this ends only with a board ready
    // for a chain.
    game.await("the board", [&] { return game.partReady() ? game.placePart(), false : game.level().awaitsChain(); });
    game.snapAfter(1s, "tutorial-robot-bag");
    takeBooster(game, Booster::robot, "tutorial-robot");
}

void booster(Shoot& game, Booster booster)
{
    const std::string name = "booster-" + nameOf(booster);
    startOn(game, plainLevel, {});
    game.profile().consumes = {{3, 12, 1}};
    takeBooster(game, booster, name);
    // The others are used by tapping a cell, so only they get a third picture.
    if (booster == Booster::robot)
        return;
    game.tap(game.cellToScreen({3, 4}));
    game.snapAfter(400ms, name + "-at-work");
}

// Windows

void pause(Shoot& game)
{
    startOn(game, plainLevel, {});
    game.push(game.level().buttons, "pause");
    game.snapAfter(1s, "window-pause");
    game.tap(game.stage.root().descendants<ui::OptionsWidget>().at(0)->contentPosition());
    game.snapAfter(500ms, "window-pause-options");
    game.push(game.level().buttons, "money_more");
    game.snapAfter(1s, "window-pause-gold");
}

void defeat(Shoot& game, bool alternative)
{
    const std::string edition = alternative ? "-videos" : "-offers";
    game.settings.options_alternative = alternative;
    startOn(game, plainLevel, {}, {{"max_moves", "1"}});
    game.await("the last move", [&] { return passMove(game), game.level().windows.open(); });
    game.snapAfter(2500ms, "window-no-moves" + edition);
    game.push(game.level().buttons, "no");
    game.snapAfter(2s, "window-defeat" + edition);
    game.tap(game.findImage("posoh.png")->contentPosition());
    game.snapAfter(1s, "window-defeat" + edition + "-chosen");
}

void win(Shoot& game, bool alternative)
{
    game.settings.options_alternative = alternative;
    startOn(game, plainLevel, {});
    game.playUntilWon();
    game.await("the window", [&] { return game.level().state._pause; });
    game.snapAfter(3s, alternative ? "window-win-videos" : "window-win-offers");
}

} // namespace

std::vector<Story> levelStories()
{
    std::vector<Story> stories{{"play-chain", chains},
                               {"play-goal-met", goalMet},
                               {"play-super-piece", superPiece},
                               {"play-obstacles", obstacles},
                               {"play-part", part},
                               {"fight", fight},
                               {"tutorial-chain", chainLesson},
                               {"tutorial-dragon", dragonLesson},
                               {"tutorial-magnet", [](Shoot& game) { boosterLesson(game, Booster::magnet, 3); }},
                               {"tutorial-mstick", [](Shoot& game) { boosterLesson(game, Booster::mstick, 5); }},
                               {"tutorial-robot", robotLesson},
                               {"window-pause", pause}};
    // Copies the function and its subject into the story, which is played after this function has
    // returned.
    const auto add = [&](std::string name, auto play, auto subject) {
        stories.push_back({std::move(name), [=](Shoot& game) { play(game, subject); }});
    };
    // Both editions share one story name, and the names of their pictures tell them apart.
    for (const bool alternative : {true, false}) {
        add("window-defeat", defeat, alternative);
        add("window-win", win, alternative);
    }
    for (const Booster kind : boosters)
        add("booster-" + nameOf(kind), booster, kind);
    for (const DragonKind kind : allDragonKinds)
        add("dragon-" + colourOf(kind), dragon, kind);
    for (const Location location : locations)
        add("finale-" + nameOf(location), finale, location);
    // One of each location, and those that stand highest on the screen.
    for (const int levelNumber : {15, 35, 43, 50, 53, 58, 59, 72, 75})
        add("house-" + HouseId::ofLevel(levelNumber).text(), house, levelNumber);
    return stories;
}

} // namespace playtest
