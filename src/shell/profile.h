/// The one record of the player's progress, and its form in the save file.
#pragma once

#include "shell/vocabulary.h"

#include <algorithm>
#include <map>

namespace shell {

using BoosterCounts = PerBooster<int>;
using ItemCounters = std::map<std::string, int>;

/// The star lock of a house that was opened for gold.
inline constexpr int openedForGold = -1;
/// No tank of elixir is larger, nor holds more.
inline constexpr int largestTank = 300;

struct PlayerProfile {
    int elix = 0;
    /// 0 until a new profile is given its tank.
    int elix_max = 0;
    /// Seconds until the next unit.
    std::optional<int> elix_sec;
    /// When the current refill period began, by the wall clock.
    std::optional<std::int64_t> last_time;
    bool elix_paused = false;

    int gold = 0;
    BoosterCounts consumes{};
    /// Which one-time gifts have been given.
    PerBooster<bool> start_consumes{};
    bool start_gold = false;

    HouseId cur_loc;
    /// Wins, stars, star locks and tutorials seen.
    ItemCounters items;
    bool no_ads = false;
    bool feedbacked = false;
    /// The captions of the gold packs 1 to 4.
    std::array<std::string, 4> productPrices{"no internet", "no internet", "no internet", "no internet"};

    /// The save file's object as it was loaded, so that members the game has no use for are written back unchanged
    /// while the save stays small enough to be loaded. Empty for a new profile.
    std::string stored;

    /// The tank's size, but never less than `least`: a tank that cannot hold the cost of a level would lock the game.
    /// The profile keeps its own size, so that a table that raises the cost for a while changes no one's tank.
    int tank(int least) const { return std::max({elix_max, least, 1}); }
    /// As in "7/10".
    std::string elixirText(int least = 1) const;
    /// These take the cost and answer true, or answer false when there is too little.
    bool spendGold(int cost);
    bool spendElixir(int cost);
    /// Up to the tank's size.
    void addElixir(int amount, int least);
};

/// Never larger than a load takes: what the game does not know goes first, the largest first, then what it keeps but
/// never reads, then the price captions.
std::string encodeProfile(const PlayerProfile& profile);
/// Nothing when the text is not a JSON object. A number may also be written as a text. A field of the wrong type
/// takes its default; a number out of range is brought into it, or takes its default where that is safer.
std::optional<PlayerProfile> decodeProfile(const std::string& text);

} // namespace shell
