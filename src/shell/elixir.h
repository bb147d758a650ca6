/// Elixir, the energy that starts a level. It refills by the wall clock, also while the game is closed.
#pragma once

#include "shell/profile.h"

namespace shell {

struct ElixirRules {
    /// For the whole tank.
    double refillMinutes = 0;
    int levelCost = 0;
};

/// Brings the tank up to date. Everything follows from the profile, so it may be called as often as one likes.
void turnElix(PlayerProfile& profile, std::int64_t now, const ElixirRules& rules);

/// As in "1:05"; minutes are not folded into hours.
std::string transformTime(std::optional<int> seconds);

} // namespace shell
