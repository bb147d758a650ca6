/// The kit that every house may use, and what each location adds to it.
#pragma once

#include "bake/houses/workshop/kit.h"
#include "bake/houses/workshop/plot.h"

namespace bake::houses {

Kit kitFor(Location location);

void addMaterials(Kit& kit);
void addWalls(Kit& kit);
void addRoofs(Kit& kit);
void addOpenings(Kit& kit);
void addFittings(Kit& kit);
void addProps(Kit& kit);
void addGarden(Kit& kit);
void addLife(Kit& kit);

void addVillageKit(Kit& kit);
void addCityKit(Kit& kit);
void addDwarvesKit(Kit& kit);
void addElvesKit(Kit& kit);

} // namespace bake::houses
