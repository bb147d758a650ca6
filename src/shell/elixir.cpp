#include "shell/elixir.h"

#include "shell/helpers.h"

#include <fmt/core.h>

namespace shell {
namespace {

/// More than any change of time zone explains: the player set the clock forward for elixir, and now back again.
constexpr std::int64_t suspiciousRollback = 90'000;
constexpr int rollbackPenalty = 4;

/// With a tank that cannot hold the cost of a level, the game could never be played again.
void resizeTank(PlayerProfile& profile, int size, const ElixirRules& rules)
{
    profile.elix_max = std::max({size, rules.levelCost, 1});
}

void refill(PlayerProfile& profile, std::int64_t now, const ElixirRules& rules)
{
    const std::int64_t period = std::max(1, roundToInt(rules.refillMinutes * 60 / profile.elix_max));
    const std::int64_t waited = now - *profile.last_time, units = waited / period;
    if (units > 0)
        profile.last_time = now;
    if (profile.elix + units > profile.elix_max) {
        profile.elix = profile.elix_max;
        profile.elix_sec = 0;
        return;
    }
    profile.elix += static_cast<int>(units);
    if (profile.elix < profile.elix_max)
        profile.elix_sec = period - (waited % period + 1);
}

} // namespace

void turnElix(PlayerProfile& profile, std::int64_t now, const ElixirRules& rules)
{
    resizeTank(profile, profile.elix_max, rules);
    if (profile.elix >= profile.elix_max) {
        profile.elix_paused = true;
        profile.elix_sec = 0;
    } else if (!profile.last_time || profile.elix_paused) {
        profile.last_time = now;
        profile.elix_paused = false;
    } else if (now < *profile.last_time) {
        if (*profile.last_time - now > suspiciousRollback)
            resizeTank(profile, profile.elix_max - rollbackPenalty, rules);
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
