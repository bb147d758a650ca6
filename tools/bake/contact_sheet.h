/// Lays a family of pictures out side by side, for looking at them.
#pragma once

#include "bake/core/geometry.h"
#include "bake/core/picture.h"

namespace bake {

struct ContactLayout {
    int columns = 6;
    int cell = 240;
    Color ground{0x6f8fb0};
    /// Cuts each picture's clear border away first.
    bool trim = false;
};

/// Each picture is shrunk to fit its cell, never enlarged, and labelled with the end of its path.
Picture contactSheet(const std::vector<Path>& files, const ContactLayout& layout);

} // namespace bake
