/*
 * Plays the screens outside the levels, from the splash to the map's windows, and photographs
 * them. Each story drives a Shoot of its own from a fresh launch: the helpers bring it to the map,
 * into a house's window or to an alert, and the story sets up whatever profile, settings or
 * network the picture needs. The list at the end gives the stories their names, while the names of
 * the pictures are chosen inside them.
 */
#include "host/alert_card.h"
#include "map/map_scene.h"
#include "playtest/bot.h"
#include "playtest/shots/shoot.h"
#include "title/title_scene.h"
#include "ui/options_widget.h"

namespace playtest {
namespace {

// Waits before it dereferences, so it can follow directly on the push that leads to the map. If
// the map never comes, await throws and no null pointer is touched.
map::MapScene& mapOf(Shoot& game)
{
    game.await("the map", [&] { return game.scene<map::MapScene>() != nullptr; });
    return *game.scene<map::MapScene>();
}

/// As a player who has won every house before that one.
void openMapAt(Shoot& game, int levelNumber, int starsEach = 3)
{
    game.launchToTitle();
    // For house 4 this records wins of houses 1 to 3, for house 1 none. They are in the profile
    // before PLAY opens the map.
    for (int won = 1; won < levelNumber; ++won)
        level::recordWin(game.profile().items, HouseId::ofLevel(won), starsEach);
    game.shell().set_lvl(std::max(1, levelNumber - 1));
    game.push(game.scene<title::TitleScene>()->buttons, "play");
    map::World& world = mapOf(game).world;
    game.wait(1s);
    // Brings the house into view, which tapHouse relies on: it taps wherever the house lies on the
    // screen at that moment.
    Bot(game, 1).scrollTo(world, world.house(HouseId::ofLevel(levelNumber)).place);
    game.frames(1);
}

ui::Window& openedWindow(Shoot& game)
{
    // Any window satisfies this, even one that is just closing. Let an old window go before
    // opening the next, as shops does with its wait.
    game.await("a window", [&] { return mapOf(game).window() != nullptr; });
    game.wait(1s);
    return *mapOf(game).window();
}

ui::Window& tapHouse(Shoot& game, int levelNumber)
{
    map::World& world = mapOf(game).world;
    game.tap(world.localToContent(world.house(HouseId::ofLevel(levelNumber)).place + Vec{0, 30}));
    return openedWindow(game);
}

void start(Shoot& game)
{
    // Launches without going on to the title as launchToTitle does, so that the splash can still
    // be caught after 1.9 seconds.
    game.launch();
    game.snapAfter(1900ms, "splash");
    // While the mailbox is held the title stays in its download state. Releasing it lets the title
    // go on to PLAY within the next three seconds.
    game.mailbox.held = true;
    game.snapAfter(3s, "title-download");
    game.mailbox.held = false;
    game.snapAfter(3s, "title-play");
    game.tap(game.stage.root().descendants<ui::OptionsWidget>().at(0)->contentPosition());
    game.snapAfter(500ms, "title-options");
    game.push(game.scene<title::TitleScene>()->buttons, "play");
    game.snapAfter(1s, "map-new-player");
}

void offline(Shoot& game)
{
    // Both are set before the launch, so the game is offline from its start.
    game.settings.content_url = "https://packs.example.org/";
    game.http.online = false;
    game.launchToTitle();
    game.snapAfter(600ms, "title-offline");
}

/// The alert that the game has just raised, as the desktop draws it.
void snapAlert(Shoot& game, const std::string& name)
{
    game.await("the alert", [&] { return !game.dialogs.alerts.empty(); });
    const auto& alert = game.dialogs.alerts.front();
    // Draws the first alert in the list and removes nothing from it, so this suits one alert per
    // story. The empty callback means that a press on the card answers nothing.
    host::showAlertCard(game.stage, alert.title, alert.text, alert.buttons, [](int) {});
    game.snapAfter(1s, name);
}

void mapOfLocation(Shoot& game, Location location)
{
    // Every house before the location's ninth is won, and the map is scrolled to that ninth house.
    openMapAt(game, HouseId{location, 9}.levelNumber());
    game.snap("map-" + nameOf(location));
}

void storyPage(Shoot& game, Location location)
{
    const int first = HouseId{location, 1}.levelNumber();
    openMapAt(game, first);
    game.push(tapHouse(game, first).buttons, "play");
    // Held only from here on, so the launch, the map and the window come up unhindered and just
    // the story page is kept waiting.
    game.mailbox.held = true;
    game.snapAfter(2s, "story-" + nameOf(location) + "-download");
    game.mailbox.held = false;
    game.snapAfter(2s, "story-" + nameOf(location) + "-play");
}

/// A house of a later location whose pictures are still missing when its story offers PLAY: the elixir goes back.
void picturesMissing(Shoot& game)
{
    const int first = HouseId{Location::city, 1}.levelNumber();
    openMapAt(game, first);
    // The three steps belong together: the picture is gone, the loader no longer counts its
    // archive as loaded, and without a network it cannot be fetched again.
    game.files.remove(HouseId{Location::city, 1}.picture("aparts.png").name);
    game.shell().data_obj.loader.filesLoaded.erase("part3.zip");
    game.http.online = false;
    game.push(tapHouse(game, first).buttons, "play");
    game.wait(2s);
    // This PLAY is among the map's own buttons, whereas the one before it belonged to the house's
    // window.
    game.push(mapOf(game).buttons, "play");
    snapAlert(game, "map-refund-pictures");
}

void rebuild(Shoot& game)
{
    // Set before the launch. Sixty moves give the bot room to win, and playUntilWon throws if it
    // does not.
    game.setRows(4, {{"max_moves", "60"}});
    openMapAt(game, 4);
    game.push(tapHouse(game, 4).buttons, "play");
    game.wait(3s);
    game.playUntilWon();
    game.wait(15s);
    game.push(game.level().buttons, "next");
    // The scene is tested first because mapOf would start a wait of its own inside this condition
    // while the level is still showing.
    game.await("the rebuild",
               [&] { return game.scene<map::MapScene>() && !mapOf(game).world.house({.lvl = 4}).awaitsRebuild; });
    // The first picture falls 350 ms after the house stops awaiting its rebuild, in the midst of
    // the change. The second comes 2 s later, when it is over.
    game.snapAfter(350ms, "map-rebuild");
    game.snapAfter(2s, "map-rebuilt");
}

void levelWindow(Shoot& game, bool alternative)
{
    // Both variants run under one story name, so the pictures need different names or one would
    // overwrite the other.
    const std::string name = alternative ? "window-level-videos" : "window-level-offers";
    game.settings.options_alternative = alternative;
    openMapAt(game, 12);
    ui::Window& window = tapHouse(game, 12);
    game.snap(name);
    game.push(window.buttons, "stuff");
    game.snapAfter(1s, name + "-chosen");
}

void starLock(Shoot& game)
{
    const int locked = 21;
    game.setRows(locked, {{"stars_to_play", "36"}});
    // One star for each of the 20 houses before gives 20 stars, short of the 36 demanded. The
    // default of three would give 60 and open the lock.
    openMapAt(game, locked, 1);
    game.push(tapHouse(game, locked).buttons, "exit");
    game.snapAfter(1s, "map-star-lock");
    tapHouse(game, locked);
    game.snap("window-unlock");
}

void shops(Shoot& game)
{
    openMapAt(game, 5);
    game.profile().elix = 7;
    // The order matters: the last active plate opens the elixir window, the first one the gold
    // window.
    const auto plates = mapOf(game).hud.buttons.active();
    game.tap(plates.back()->centre());
    ui::Window& elixir = openedWindow(game);
    game.snap("window-elixir");
    game.push(elixir.buttons, "exit");
    // Without this pause openedWindow could take the closing elixir window for the gold one.
    game.wait(1s);
    game.tap(plates.front()->centre());
    ui::Window& gold = openedWindow(game);
    game.snap("window-gold");
    game.push(gold.buttons, "rate");
    snapAlert(game, "window-gold-rate");
}

} // namespace

// A story's name need not be that of a picture: "title" alone takes five, from "splash" to
// "map-new-player".
std::vector<Story> menuStories()
{
    std::vector<Story> stories{
        {"title", start},         {"title-offline", offline},  {"map-refund-pictures", picturesMissing},
        {"map-rebuild", rebuild}, {"window-unlock", starLock}, {"window-shops", shops}};
    for (const bool alternative : {true, false})
        stories.push_back({"window-level", [=](Shoot& game) { levelWindow(game, alternative); }});
    // The lambdas copy the location, since they are played long after the loop has ended.
    for (const Location location : locations) {
        stories.push_back({"map-" + nameOf(location), [=](Shoot& game) { mapOfLocation(game, location); }});
        if (location != Location::village)
            stories.push_back({"story-" + nameOf(location), [=](Shoot& game) { storyPage(game, location); }});
    }
    return stories;
}

} // namespace playtest
