/// The one legend of every board that a test or a story writes as text: a string a row, from the top, and a letter a
/// cell.
///
///     c f g s w  the elements: crystal, fire, green, sun, water      C F G S W  their super pieces
///     1 2 3 4 5  their frozen pieces, in the same order              #  empty, a hole that nothing enters
///     =  wood    B  brick    b  boot    .  no piece laid: an empty cell in a bare model, chance on a dealt board
#pragma once

#include <map>
#include <string>

namespace support {

/// The pieces by their letters, named as the engine names them.
inline const std::map<char, std::string> boardLegend{
    {'c', "crystal"},        {'f', "fire"},        {'g', "green"},        {'s', "sun"},        {'w', "water"},
    {'C', "super_crystal"},  {'F', "super_fire"},  {'G', "super_green"},  {'S', "super_sun"},  {'W', "super_water"},
    {'1', "freeze_crystal"}, {'2', "freeze_fire"}, {'3', "freeze_green"}, {'4', "freeze_sun"}, {'5', "freeze_water"},
    {'#', "empty"},          {'=', "wood"},        {'B', "brick"},        {'b', "boot"}};

} // namespace support
