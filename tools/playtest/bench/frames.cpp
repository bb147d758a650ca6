/*
 * Measures the game in a headless host: frame times in a level and on the map, the longest frame
 * as scenes open, texture memory scene by scene, and the speed of the simulation without drawing.
 * film() does the timing, by hooking itself to the game's steps while a callback plays. watch() is
 * film() at a display's pace with no input. Frame measurements first let the scene run under
 * watch() and drop that result, so that its opening stays out of the figures.
 */
#include "host/camera.h"
#include "playtest/bench/measures.h"
#include "playtest/bot.h"

#include <thread>

namespace playtest::bench {
namespace {

using Steady = std::chrono::steady_clock;

double since(Steady::time_point start)
{
    return Millis(Steady::now() - start).count();
}

/// A display's time for one frame.
constexpr Millis pace{1000.0 / 60};

enum class Speed { fastest, realTime };

/// Draws after every step of the game while `play` runs. In real time, pictures that load in the background get as long
/// as they would in a window.
Frames film(headless::Host& game, host::Camera& camera, Speed speed, const Action& play)
{
    Frames frames;
    auto began = Steady::now();
    game.afterStep = [&] {
        // Runs from the end of the last frame, so it covers the game's step and whatever the
        // callback did to bring it about.
        const double logic = since(began);
        const host::FrameStats stats = camera.draw(game.stage);
        frames.own.push_back(logic + (stats.ownTime + stats.loadTime).count());
        frames.whole.push_back(since(began));
        frames.drawCalls.push_back(stats.drawCalls);
        // A frame that took longer than the pace gets no sleep, and the lost time is not made up
        // later.
        if (speed == Speed::realTime)
            std::this_thread::sleep_until(began + pace);
        // Restarted after the sleep, so that waiting never counts as work.
        began = Steady::now();
    };
    play();
    // The hook refers to locals of film(), so it must be gone before they are.
    game.afterStep = {};
    return frames;
}

Frames watch(headless::Host& game, host::Camera& camera, Millis span)
{
    return film(game, camera, Speed::realTime, [&] {
        for (Millis left = span; left > 0ms; left -= pace)
            game.wait(pace);
    });
}

/// As a player comes to it, so that the scene before gives its pictures up.
void showLevel(LevelRig& game, int levelNumber)
{
    const HouseId house = HouseId::ofLevel(levelNumber);
    game.archives.install(packOf(house.loc));
    game.shell().set_lvl(levelNumber);
    game.shell().load_house_stats(house);
    game.shell().show_game();
}

void rebuildEveryHouse(LevelRig& game)
{
    for (const HouseId house : allHouses())
        game.profile().items[house.winKey()] = game.profile().items[house.starsKey()] = 3;
}

// Plays one turn. A part that is ready goes before a chain, and with neither the game just runs
// on, so callers repeat this until the level is decided.
void playAtLeisure(LevelRig& game)
{
    // The level must be won, whatever the dice.
    game.stats().moves = 10;
    if (game.partReady()) {
        game.wait(2s);
        game.placePart();
    } else if (const Chain chain = game.bestChain(); !chain.empty()) {
        game.drawChain(chain);
        game.wait(600ms);
        game.lift(game.cellToScreen(chain.back()));
    }
    game.frames(1);
    game.settle();
}

} // namespace

double Samples::quantile(double fraction) const
{
    std::vector<double> sorted = *this;
    std::ranges::sort(sorted);
    return sorted.at(std::lround(fraction * (size() - 1)));
}

Frames levelFrames()
{
    LevelRig game(screen);
    game.skipTutorials();
    host::Camera camera;
    showLevel(game, levelCount);
    watch(game, camera, 2s);
    return film(game, camera, Speed::fastest, [&] {
        while (!game.level().state.decided())
            playAtLeisure(game);
        // Keeps filming after the decision, so the end of the level is measured too.
        game.wait(12s);
    });
}

Frames mapFrames()
{
    LevelRig game(screen);
    game.launchToTitle();
    rebuildEveryHouse(game);
    game.shell().director.changeScene(SceneName::screenMap);
    host::Camera camera;
    watch(game, camera, 2s);
    return film(game, camera, Speed::realTime, [&] {
        // Drags until the world's y has risen to 0. Each drag moves the finger from 200 to 1100 in
        // 30 slides of 30, one per frame.
        while (game.scene<map::MapScene>()->world.y < 0) {
            Vec finger{360, 200};
            game.press(finger);
            for (; finger.y < 1100; game.wait(pace))
                game.slide(finger = finger + Vec{0, 30});
            game.lift(finger);
        }
    });
}

std::vector<std::pair<std::string, double>> sceneBuilds()
{
    LevelRig game(screen);
    host::Camera camera;
    const auto longestFrame = [&](Millis span) { return watch(game, camera, span).whole.quantile(1); };
    std::vector<std::pair<std::string, double>> builds;

    game.launch();
    // These frames are dropped. The title must open within the 1.5 s that follow, so both spans
    // depend on how long the launch takes.
    longestFrame(2300ms);
    builds.emplace_back("title", longestFrame(1500ms));
    rebuildEveryHouse(game);
    game.shell().show_map();
    builds.emplace_back("map", longestFrame(1s));
    for (const Location location : locations) {
        const HouseId grandest{location, housesPerLocation};
        game.archives.install(packOf(location));
        game.shell().set_lvl(grandest.levelNumber());
        game.shell().load_house_stats(grandest);
        game.shell().show_game();
        builds.emplace_back(grandest.text(), longestFrame(1s));
    }
    return builds;
}

std::vector<std::pair<std::string, double>> textureMemory()
{
    LevelRig game(screen);
    host::Camera camera;
    std::vector<std::pair<std::string, double>> scenes;
    // Long enough for what loads ahead to arrive, and for what the scene before left to go.
    const auto settle = [&](const std::string& scene, Millis span = 4s) {
        watch(game, camera, span);
        // Read after the wait, in units of 1048576 bytes.
        scenes.emplace_back(scene, host::Page::bytesInUse() / double(1 << 20));
    };

    game.launch();
    game.skipTutorials();
    // The title's pictures load during the splash.
    watch(game, camera, 3s);
    settle("title");
    for (const Location location : locations)
        game.archives.install(packOf(location));
    game.shell().show_map();
    settle("map");
    // As if the player had scrolled up to the last house and tapped it.
    game.shell().temp_obj.map_y = 0;
    showLevel(game, levelCount);
    settle("level");
    // Only the memory afterwards matters here, so the frames are dropped and the level is played
    // at full speed.
    film(game, camera, Speed::fastest, [&] {
        while (!game.level().state.decided())
            playAtLeisure(game);
    });
    game.shell().show_map();
    watch(game, camera, 1s);
    // Gives the map up to 30 s to accept input, then measures in either case.
    for (int second = 0; second < 30 && !game.scene<map::MapScene>()->inputEnabled(); ++second)
        watch(game, camera, 1s);
    settle("map after a level");
    return scenes;
}

// Makes no camera, so drawing has no part in the figure. It is game time over real time: higher is
// faster.
double simulationSpeed()
{
    LevelRig game(screen);
    game.enterLevel(levelCount);
    const auto began = Steady::now();
    Bot(game, 1).playUntil([&] { return game.level().state.decided() || game.level().state._moves(); }, 30min);
    return game.stage.now().count() / since(began);
}

} // namespace playtest::bench
