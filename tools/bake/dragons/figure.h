/// A jointed figure: an SVG drawing whose limbs turn and whose features come and go.
///
/// In the drawing, `data-joint="jaw"` makes a group a joint, which turns about its `data-pivot="x y"` or its origin.
/// `data-show="a b"` keeps an element only in poses with one of these features, and `data-hide` only in the others.
/// A shape of the class "solid" is given a lit edge and a shadow inside its outline.
#pragma once

#include "bake/core/geometry.h"
#include "bake/core/picture.h"

#include <map>
#include <set>

namespace bake {

struct Bend {
    /// Clockwise.
    double degrees = 0;
    Vec shift;
    Vec scale{1, 1};
};

struct Pose {
    std::map<std::string, Bend> joints;
    std::set<std::string> features;
};

class Figure {
public:
    /// `kit` is a drawing of the styles and pieces that figures share.
    Figure(Path drawing, Path kit) : drawing_(std::move(drawing)), kit_(std::move(kit)) {}

    /// The picture has the size of the drawing's own. Throws when the pose names something that the figure lacks.
    Picture posed(const Pose& pose) const;

private:
    Path drawing_;
    Path kit_;
};

} // namespace bake
