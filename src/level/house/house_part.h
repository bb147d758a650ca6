/// One part of the house: its picture, its slot, and how it glows and burns.
#pragma once

#include "stage/stage.h"

namespace level {

class HousePart : public stage::Placeable<HousePart, stage::Group> {
public:
    /// Throws `FileError` when the outline's picture is missing.
    HousePart(stage::Stage& stage, std::shared_ptr<const stage::ImageSheet> sheet, int id, stage::Vec slot,
              stage::FilePath outline);

    /// From 1: its frame in the sheet and its line in the layout.
    const int id;
    /// Where on the screen it belongs.
    const stage::Vec slot;
    stage::Image& body;
    /// The round that earned it.
    int born = 0;
    /// A finger holds it.
    bool _draging = false;
    /// The fire of its birth, which burns on the board until it is placed.
    stage::Ref<stage::Emitter> emi;

    void lightGlow();
    void fadeGlowTo(double opacity);
    /// Lets the glow and the fire of its birth die down.
    void settle();

    void ignite() { burning_i_ = 255; }
    bool burning() const { return burning_i_.has_value(); }
    /// One frame: it chars, falls to the ground and fades away.
    void burn(double groundY);

private:
    stage::FilePath outline_;
    stage::Ref<stage::Group> glow_;
    /// How bright it still is, from 255 down to 0.
    std::optional<double> burning_i_;
};

} // namespace level
