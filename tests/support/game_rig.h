/// The whole game on the windowless host. Set the fakes up as the story needs, then launch it.
#pragma once

#include "app/app.h"
#include "headless/host.h"
#include "shell/art_loader.h"

namespace support {

using namespace shell;

struct GameRig : headless::Host {
    using Host::Host;

    Settings settings;
    std::optional<app::App> app;

    Shell& shell() { return app->shell; }
    PlayerProfile& profile() { return app->shell.login_obj; }
    template <class T>
    T* scene()
    {
        return app->shell.director.current<T>();
    }

    /// Up to the first frame of the splash.
    void launch()
    {
        app.emplace(stage, platform(), settings);
        stage.lifecycle(Lifecycle::start);
    }

    /// Taps the splash away and waits for the title scene.
    void launchToTitle()
    {
        launch();
        tap(stage.centre());
        wait(600ms);
    }

    /// Builds a level at once, as if it had been paid for on the map. Launches first if need be.
    void enterLevel(int levelNumber)
    {
        if (!app)
            launchToTitle();
        shell().set_lvl(levelNumber);
        archives.install(packOf(profile().cur_loc.loc));
        shell().load_house_stats(profile().cur_loc);
        shell().director.changeScene(SceneName::screenGame);
    }
};

} // namespace support
