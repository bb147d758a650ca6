/// The first scene of a run: the logo under drifting clouds, while the packs that the map needs are fetched.
#pragma once

#include "ui/buttons.h"

namespace title {

class TitleScene : public shell::Scene {
public:
    explicit TitleScene(shell::Shell& shell);

    static std::vector<stage::FilePath> largePictures();

    ui::ButtonList buttons;

private:
    void addSky();
    void drift(stage::Node& cloud);
    void sway(stage::Node& cloud);
    void addLogo();

    shell::Shell& shell_;
};

} // namespace title
