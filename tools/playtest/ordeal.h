/// One game under abuse: bursts of mischief, after each of which the fair bot must find its way on.
#pragma once

#include <cstdint>

namespace playtest {

/// Plays ten minutes of game time, all decided by the seed. Throws at the first fault, saying when and where it was.
void runOrdeal(std::uint64_t seed);

} // namespace playtest
