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

/// Draws after every step of the game while `play` runs. The first picture belongs to the scene's building.
Frames film(headless::Host& game, const Action& play)
{
    host::Camera camera;
    camera.draw(game.stage);
    Frames frames;
    auto began = Steady::now();
    game.afterStep = [&] {
        const double logic = since(began);
        const host::FrameStats stats = camera.draw(game.stage);
        frames.own.push_back(logic + (stats.ownTime + stats.loadTime).count());
        frames.whole.push_back(since(began));
        frames.drawCalls.push_back(stats.drawCalls);
        began = Steady::now();
    };
    play();
    game.afterStep = {};
    return frames;
}

void rebuildEveryHouse(LevelRig& game)
{
    for (const HouseId house : allHouses())
        game.profile().items[house.winKey()] = game.profile().items[house.starsKey()] = 3;
}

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

void showBare(Stage& stage)
{
    for (const std::string name : {"city", "dwarves", "elves"})
        stage.root().add<Image>("image/comix/" + name + ".png").sized(screen.x, screen.y).at(stage.centre());
}

Frames bareFrames()
{
    headless::Host bare(screen);
    showBare(bare.stage);
    return film(bare, [&] { bare.frames(300); });
}

Frames levelFrames()
{
    LevelRig game(screen);
    game.skipTutorials();
    game.enterLevel(levelCount);
    return film(game, [&] {
        game.wait(2s);
        while (!game.level().state.decided())
            playAtLeisure(game);
        game.wait(12s);
    });
}

Frames mapFrames()
{
    LevelRig game(screen);
    game.launchToTitle();
    rebuildEveryHouse(game);
    game.shell().director.changeScene(SceneName::screenMap);
    return film(game, [&] {
        while (game.scene<map::MapScene>()->world.y < 0) {
            Vec finger{360, 200};
            game.press(finger);
            for (; finger.y < 1100; game.frames(1))
                game.slide(finger = finger + Vec{0, 30});
            game.lift(finger);
        }
    });
}

std::vector<std::pair<std::string, double>> sceneBuilds()
{
    LevelRig game(screen);
    host::Camera camera;
    // In real time, since pictures load in the background while the cover fades in.
    const auto longestFrame = [&](Millis span) {
        constexpr Millis pace{1000.0 / 60};
        double longest = 0;
        for (Millis left = span; left > 0ms; left -= pace) {
            const auto began = Steady::now();
            game.wait(pace);
            camera.draw(game.stage);
            longest = std::max(longest, since(began));
            std::this_thread::sleep_until(began + pace);
        }
        return longest;
    };
    std::vector<std::pair<std::string, double>> builds;

    game.launch();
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

double simulationSpeed()
{
    LevelRig game(screen);
    game.enterLevel(levelCount);
    const auto began = Steady::now();
    Bot(game, 1).playUntil([&] { return game.level().state.decided() || game.level().state._moves; }, 30min);
    return game.stage.now().count() / since(began);
}

} // namespace playtest::bench
