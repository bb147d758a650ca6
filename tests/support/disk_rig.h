/// A documents folder on the real disk, and real waiting for replies from other threads.
#pragma once

#include "headless/host.h"
#include "host/background.h"
#include "host/disk_files.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <thread>

struct DiskRig : testing::Test {
    support::ScratchFolder folder;
    host::DiskFiles files{headless::buildFolder() / "resources", folder.path};
    host::Background background;

    void deliverUntil(const std::function<bool()>& condition)
    {
        using namespace std::chrono;
        for (const auto end = steady_clock::now() + 60s; !condition(); background.deliver()) {
            if (steady_clock::now() > end)
                throw std::runtime_error("no reply came");
            std::this_thread::sleep_for(1ms);
        }
    }
};
