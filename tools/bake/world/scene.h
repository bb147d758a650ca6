/// Paints a view with a horizon, a level's backdrop or a story picture, from its description.
#pragma once

#include "bake/core/picture.h"

namespace bake::world {

/// The commands are listed in assets/world/README.md.
Picture paintScene(const Path& description, int width, int height);

} // namespace bake::world
