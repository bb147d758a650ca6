/*
 * Adds the groups to the scene from the bottom up; fields are initialised in the order they are
 * declared, so moving one changes what covers what.
 */
#include "level/layers.h"

namespace level {

using shell::GfxGroup;
using stage::Group;

Layers::Layers(Group& scene, double imageScale)
    : backdrop(scene.add<Group>()),
      house(scene.add<Group>()),
      panels(scene.add<Group>()),
      board(scene.add<Group>()),
      unitLayer(scene.add<Group>()),
      sparkLayer(scene.add<GfxGroup>(imageScale)),
      looseParts(scene.add<Group>()),
      fxLayer(scene.add<GfxGroup>(imageScale)),
      front(scene.add<Group>()),
      windows(scene.add<Group>())
{
}

} // namespace level
