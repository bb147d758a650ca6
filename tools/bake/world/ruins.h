/// What the dragons left of a house in each land. The player taps these, so they are outlined as scenery is not.
#pragma once

#include "bake/core/picture.h"

namespace bake::world {

Picture villageRuin();
Picture cityRuin();
Picture dwarvenRuin();
Picture elvenRuin();

} // namespace bake::world
