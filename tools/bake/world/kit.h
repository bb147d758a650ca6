/// The props that the map, the backdrops and the story pictures are furnished with.
#pragma once

#include "bake/world/brush.h"
#include "bake/world/script.h"

namespace bake::world {

enum class Stance {
    /// Lies on the ground, under everything else.
    flat,
    /// Stands on the ground and casts a shadow.
    upright,
    /// Floats, flies or shines: it casts none.
    weightless,
};

struct Prop {
    /// Draws it with its foot at the origin. No two draws come out quite alike.
    std::function<void(Brush&)> draw;
    /// The half width of the ground it takes up.
    double radius;
    double height;
    Stance stance = Stance::upright;
};

using Props = Named<Prop>;

Props plants();
Props crops();
Props stones();
Props countryside();
Props townscape();
Props skyborne();

/// One prop in its place. A negative scale mirrors it.
struct Placement {
    Prop prop;
    Vec foot;
    double scale = 1;

    double radius() const { return prop.radius * std::abs(scale); }
    double height() const { return prop.height * std::abs(scale); }
    void draw(Svg& svg) const;
};

/// Throws when there is none of that name.
const Prop& propNamed(const std::string& name);

/// The commands that every description has: `prop`, `row` and `fringe`.
Commands placingCommands(const std::function<void(Placement)>& place);

/// Orders them so that each is drawn over those behind it.
void sortBackToFront(std::vector<Placement>& placements);

} // namespace bake::world
