/// What the engine throws for a broken configuration. Play never raises it.
#pragma once

#include <stdexcept>

namespace match3 {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace match3
