/*
 * Wires the game together while an App is being built. The constructor registers the scenes with
 * the director, passes lifecycle events on to the shell, then starts the run. Scenes are given as
 * functions that capture `this`, so they use the App's one shell and one art registry. Start-up
 * shows the splash, loads the saved data and then fills in what a new profile lacks.
 */
#include "app/app.h"

#include "level/level_scene.h"
#include "map/map_scene.h"
#include "title/splash.h"
#include "title/title_scene.h"

namespace app {

using namespace shell;

// `shell` is declared before `game_art`, so it is built first; the registry already loads sheets
// through it in its own constructor.
App::App(Stage& stage, Platform platform, Settings settings)
    : shell(stage, std::move(platform), std::move(settings)), game_art(shell)
{
    defineScenes();
    lifecycle_ = shell.mainGroup.onLifecycle([this](Lifecycle event) {
        shell.onSystem(event);
        if (event == Lifecycle::exit)
            lifecycle_.cancel();
    });
    startApp();
}

void App::defineScenes()
{
    shell.director.define(
        SceneName::screenMenu, [this] { return std::make_unique<title::TitleScene>(shell); },
        title::TitleScene::largePictures);
    shell.director.define(
        SceneName::screenMap, [this] { return std::make_unique<map::MapScene>(shell, game_art); },
        [this] { return map::World::largePictures(shell); });
    shell.director.define(
        SceneName::screenGame, [this] { return buildLevel(); },
        [this] { return level::LevelScene::largePictures(shell.login_obj.cur_loc); });
}

/// A level that cannot be built leads back to the map.
std::unique_ptr<Scene> App::buildLevel()
{
    try {
        // Before the level's own pictures, so that the effects are the first to load.
        game_art.readyEffects();
        return std::make_unique<level::LevelScene>(shell, game_art);
    } catch (const std::runtime_error& error) {
        // `readyEffects` may already hold the effects' pictures when the level fails, so they are
        // let go here. Only a `runtime_error` leads to the map; other exceptions pass through.
        game_art.releaseArt();
        shell.refundLevel(error.what(), Shell::Refund::brokenFiles);
        shell.vorlaSoundsIns.music_play("map_music");
        return std::make_unique<map::MapScene>(shell, game_art);
    }
}

void App::startApp()
{
    shell.stage.root().add<title::Splash>(shell, [this] { shell.show_menu(); });
    // The title's pictures load behind the splash, once it has shown.
    shell.mainGroup.after(Stage::frameTime, [this] { shell.director.prepare(SceneName::screenMenu); });
    shell.sound_play("brindel");
    shell.loadData();
    shell.adverts.init();

    PlayerProfile& profile = shell.login_obj;
    // The flag lives in the profile, so the gold is granted once per profile and not at each
    // start.
    if (!profile.start_gold) {
        profile.start_gold = true;
        shell.add_gold(shell.getCount("start_gold"));
    }
    if (profile.elix_max == 0) {
        // A maximum of 0 marks a profile not yet set up. The floor of 1 keeps a count of 0 from
        // leaving that mark in place.
        profile.elix_max = std::max(shell.getCount("elixir_max_start"), 1);
        profile.elix = profile.tank(shell.levelCost());
    }
    shell.data_obj.loader = shell.documents.initLoaderData();
}

} // namespace app
