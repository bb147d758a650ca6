#include "host/camera.h"
#include "playtest/bench/measures.h"
#include "playtest/bot.h"

#include <utility>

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
    const auto runOn = [&] {
        for (int frame = 0; frame < 60; ++frame, game.frames(1))
            camera.draw(game.stage);
    };
    std::vector<std::pair<std::string, double>> builds;
    const auto build = [&](const std::string& name, SceneName scene) {
        const auto began = Steady::now();
        game.shell().director.changeScene(scene);
        camera.draw(game.stage);
        builds.emplace_back(name, since(began));
        runOn();
    };

    game.launch();
    runOn();
    build("title", SceneName::screenMenu);
    rebuildEveryHouse(game);
    build("map", SceneName::screenMap);
    for (const Location location : locations) {
        const HouseId grandest{location, housesPerLocation};
        game.archives.install(packOf(location));
        game.shell().set_lvl(grandest.levelNumber());
        game.shell().load_house_stats(grandest);
        build(grandest.text(), SceneName::screenGame);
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
