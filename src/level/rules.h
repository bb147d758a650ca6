/// The rules of a level that need no screen: hits, waves, words, stars, gifts and records.
#pragma once

#include "level/setup.h"
#include "shell/profile.h"

namespace level {

/// A finished house wins only with a score above this.
inline constexpr double winningScore = 500;

Element weaknessOf(DragonKind kind);
/// What one piece of that type takes from a dragon.
double hitOn(const LevelSetup& setup, DragonKind kind, std::string_view pieceType);
/// The first wave that is due at exactly this count, if any.
const Wave* waveForMove(const LevelSetup& setup, int movesDone);
/// By weight, for a random number in [0, 1). The list must not be empty.
DragonKind drawKind(const std::vector<KindWeight>& kinds, double random);

/// Empty for a chain too short to be praised.
std::string_view comboWord(int chainLength);

/// The last thing that happened before the moves ran out.
enum class LastStep { chain, placedPart };
/// Whether the player may still buy moves, or has lost. After a chain, one pack more is on offer than after a part.
bool offersMoves(int movesBought, int movesBuyLimit, LastStep step);

bool earnsStar(const LevelSetup& setup, Medal medal, double score);
int starsFor(const LevelSetup& setup, double score);
/// Counts the win, and keeps the house's best stars and the total of all stars.
void recordWin(ItemCounters& items, HouseId house, int stars);

/// The booster that this house introduces, with a gift and a tutorial.
std::optional<Booster> boosterTaughtAt(HouseId house);
/// Once for each profile.
void grantGift(PlayerProfile& profile, HouseId house, bool options_alternative);
/// A level's boosters are spent when it ends: won, lost or left for the map. Only a replay keeps those not used.
void spendBoosters(PlayerProfile& profile);

} // namespace level
