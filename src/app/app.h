/// The game as a host sees it. Constructing it is the whole start-up; after that the stage's events drive everything.
#pragma once

#include "art/registry.h"

namespace app {

class App {
public:
    App(stage::Stage& stage, stage::Platform platform, shell::Settings settings = {});

    shell::Shell shell;
    art::ArtRegistry game_art;

    /// For an error that ends the program.
    void saveAfterError() { shell.saveData(false); }

private:
    void defineScenes();
    std::unique_ptr<shell::Scene> buildLevel();
    void startApp();

    stage::Handle lifecycle_;
};

} // namespace app
