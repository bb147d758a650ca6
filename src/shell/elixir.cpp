/*
 * Credits elixir for the time since `last_time`, which lives in the profile along with the rest of
 * the state. `turnElix` first handles a full tank, a fresh start and a clock set back, so `refill`
 * only sees a tank below full and a wait that is not negative.
 */
#include "shell/elixir.h"

#include "shell/helpers.h"

#include <fmt/core.h>

namespace shell {
namespace {

/// More than any change of time zone explains: the player set the clock forward for elixir, and now back again.
constexpr std::int64_t suspiciousRollback = 90'000;
constexpr int rollbackPenalty = 4;

void refill(PlayerProfile& profile, std::int64_t now, const ElixirRules& rules)
{
    const int tank = profile.tank(rules.levelCost);
    const std::int64_t period = std::max(1, roundToInt(rules.refillMinutes * 60 / tank));
    const std::int64_t waited = now - *profile.last_time, units = waited / period;
    if (units > 0)
        profile.last_time = now;
    // Compared in 64 bits before the cast below, so a very long absence fills the tank instead of
    // overflowing an int.
    if (profile.elix + units > tank) {
        profile.elix = tank;
        profile.elix_sec = 0;
        return;
    }
    profile.elix += static_cast<int>(units);
    if (profile.elix < tank)
        profile.elix_sec = period - (waited % period + 1);
}

} // namespace

void turnElix(PlayerProfile& profile, std::int64_t now, const ElixirRules& rules)
{
    if (profile.elix >= profile.tank(rules.levelCost)) {
        profile.elix_paused = true;
        profile.elix_sec = 0;
    } else if (!profile.last_time || profile.elix_paused) {
        // Time spent with a full tank earns nothing: the wait starts here, at the first call after
        // the level has dropped.
        profile.last_time = now;
        profile.elix_paused = false;
    } else if (now < *profile.last_time) {
        if (*profile.last_time - now > suspiciousRollback)
            profile.elix_max = std::max(profile.elix_max - rollbackPenalty, 1);
        profile.last_time = now;
    } else {
        refill(profile, now, rules);
    }
}

std::string transformTime(std::optional<int> seconds)
{
    return fmt::format("{}:{:02}", seconds.value_or(0) / 60, seconds.value_or(0) % 60);
}

} // namespace shell
