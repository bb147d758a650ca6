/// A shell on the windowless host, with a loaded profile and no scene: the ground for testing one service or window.
#pragma once

#include "headless/host.h"
#include "shell/shell.h"

namespace support {

using namespace shell;

struct ShellRig : headless::Host {
    explicit ShellRig(const Settings& settings = {}, Vec size = {720, 1280})
        : Host(size), shell(stage, platform(), settings)
    {
        shell.loadData();
        shell.adverts.init();
        profile.elix = profile.elix_max = 10;
    }

    Shell shell;
    PlayerProfile& profile = shell.login_obj;
};

} // namespace support
