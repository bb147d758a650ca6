/// The panel that a tap on a dragon opens: its kind, level, health and weakness, and an arrow that points at it.
#pragma once

#include "level/concern.h"
#include "level/dragons/dragon_unit.h"

namespace level {

class DragonHint : Concern {
public:
    using Concern::Concern;

    void addDrakeHint(DragonUnit& dragon);
    void removeDrakeHint();
    bool open() const { return static_cast<bool>(drake_); }
    void step();

private:
    void fillPanel(const DragonUnit& dragon);
    Text& addLine(std::string_view text, Vec position, double size);

    Ref<Group> dragon_hinting_;
    Ref<Image> arrow_;
    Ref<DragonUnit> drake_;
};

} // namespace level
