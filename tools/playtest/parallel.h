/// Spreads independent games over all cores.
#pragma once

#include <functional>

namespace playtest {

/// Runs `job(0)` to `job(count - 1)`. Once one throws, no more are begun, and its exception is passed on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace playtest
