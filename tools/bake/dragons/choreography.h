/// The poses of a dragon and the acts made of them, read from text. The format is told in assets/dragons/kit.txt.
#pragma once

#include "bake/core/text.h"
#include "bake/dragons/figure.h"

namespace bake {

struct Choreography {
    struct Frame {
        std::string name;
        std::string pose;
    };

    int sheetWidth = 0;
    int sheetHeight = 0;
    Named<Pose> poses;
    std::vector<Frame> frames;

    /// Adds what the file says to what has been read before.
    void read(const Path& file);
};

} // namespace bake
