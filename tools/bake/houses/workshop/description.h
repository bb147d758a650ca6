/// Paints a house from its description. docs/houses.md explains the language.
#pragma once

#include "bake/houses/workshop/kit.h"

namespace bake::houses {

struct House {
    Painting painting;
    /// Part n has the n-th name.
    std::vector<std::string> partNames;
};

/// Errors name the file and the line.
House paintHouse(const Path& description, const Kit& kit);

} // namespace bake::houses
