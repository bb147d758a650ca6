/// The studio's logo and name on white: the first thing the game shows. A tap ends it at once, except while it
/// fades out.
#pragma once

#include "shell/shell.h"

namespace title {

class Splash : public stage::Group {
public:
    /// `onDone` runs once, when the splash ends either way.
    Splash(shell::Shell& shell, stage::Action onDone);

private:
    void finish();

    stage::Action onDone_;
    stage::Handle touch_;
};

} // namespace title
