/// Finds the edge of a picture's opaque part.
#pragma once

#include "stage/geometry.h"
#include "stage/texture.h"

namespace stage {

/// As `Pictures::outline`; empty for a clear picture.
std::vector<Vec> traceOutline(const Bitmap& bitmap, double coarseness);

} // namespace stage
