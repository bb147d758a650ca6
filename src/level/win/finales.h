/// How each location greets its finished house: a rainbow, parting clouds, crystals or fairies.
#pragma once

#include "level/concern.h"

namespace level {

class Finale : Concern {
public:
    using Concern::Concern;

    /// Starts the finale of the level's location, and gives the time that it takes.
    Millis play();

private:
    Millis raiseRainbow();
    Millis partClouds();
    Millis growCrystals();
    Millis wakeFairies();
    Millis fadeIn(const std::string& artName, Vec offset, Millis delay);
    /// From an offset on the house's canvas to the screen.
    Vec byHouse(Vec offset) const;
};

} // namespace level
