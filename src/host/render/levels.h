/// Readies a picture for drawing: halved copies for when it shows small, each cut down to its ink.
///
/// A quad takes the one copy that suits its size. That looks like mipmapping, but works inside an atlas and needs only
/// the plainest sampling, which is what a software driver spends its time on.
#pragma once

#include "stage/geometry.h"
#include "stage/texture.h"

namespace host {

struct Level {
    /// Its edge pixels are repeated all round, so that neighbours in an atlas don't bleed in. Empty when all is clear.
    stage::Bitmap bitmap;
    /// What it shows without that border, in fractions of the whole picture.
    stage::Box ink;
    bool opaque = false;
};

/// The first is the picture as given, which has been halved `halvings` times; each further one is half the one before.
std::vector<Level> makeLevels(stage::Bitmap picture, stage::Vec fullSize, int halvings);

} // namespace host
