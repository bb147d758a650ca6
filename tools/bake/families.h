/// The families of assets. Each adds its jobs to the list.
#pragma once

#include "bake/core/job.h"

namespace bake {

/// The music and the effects: each sound in the scores of assets/sounds becomes "sounds/<id>.mp3".
void addSounds(Jobs& jobs, const Sources& sources);

/// The tables, the particle files and the fonts, which ship as they are.
void addCopies(Jobs& jobs, const Sources& sources);

/// The one-off drawings: each SVG file below assets/pictures becomes the picture of the same path.
void addDrawings(Jobs& jobs, const Sources& sources);

/// The houses: each description below assets/houses becomes a picture, its parts and a miniature.
void addHouses(Jobs& jobs, const Sources& sources);

/// A sheet for each jointed figure in assets/dragons.
void addDragons(Jobs& jobs, const Sources& sources);

/// The sheets of bursts, blasts and finales, which are drawn by code.
void addEffects(Jobs& jobs, const Sources& sources);

/// The map, the ruins on it, the levels' backdrops and the story pictures.
void addWorld(Jobs& jobs, const Sources& sources);

} // namespace bake
