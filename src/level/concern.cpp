/*
 * Binds references to the scene's shell, setup, state and layers, so every concern works on the
 * same ones.
 */
#include "level/concern.h"

#include "level/level_scene.h"

namespace level {

Concern::Concern(LevelScene& level)
    : Screen(level.shell),
      level_(level),
      shell_(level.shell),
      setup_(level.setup),
      state_(level.state),
      layers_(level.layers),
      random_(level.shell.random())
{
}

} // namespace level
