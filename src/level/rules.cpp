/*
 * Answers questions about a level from the values passed in and keeps no state of its own;
 * `recordWin`, `grantGift` and `spendBoosters` write to the counters or profile they are given.
 */
#include "level/rules.h"

#include <algorithm>
#include <utility>

namespace level {

Element weaknessOf(DragonKind kind)
{
    switch (kind) {
    case DragonKind::red: return Element::water;
    case DragonKind::blue: return Element::crystal;
    case DragonKind::black: return Element::sun;
    case DragonKind::ice: return Element::fire;
    case DragonKind::stone: break;
    }
    // Stone arrives here through its `break`.
    return Element::green;
}

double hitOn(const LevelSetup& setup, DragonKind kind, std::string_view pieceType)
{
    // The whole type must match: against a red dragon "water" gets the factor, "super_water" does
    // not.
    return setup.points_for_element * (pieceType == nameOf(weaknessOf(kind)) ? setup.weaknessFactor : 1);
}

const Wave* waveForMove(const LevelSetup& setup, int movesDone)
{
    const auto wave = std::ranges::find(setup.waves, movesDone, &Wave::appear);
    // Points into `setup.waves`, so it lasts no longer than the setup.
    return wave == setup.waves.end() ? nullptr : &*wave;
}

DragonKind drawKind(const std::vector<KindWeight>& kinds, double random)
{
    // `per` is a running total, so the last one is the sum. With 30, 80 and 100, a random 0.5
    // passes over 0.3 and takes the second kind; the last compares as 1, so a number below 1 finds
    // a kind.
    const double dragonWeightTotal = kinds.back().per;
    return std::ranges::find_if(kinds, [&](const KindWeight& kind) { return kind.per / dragonWeightTotal > random; })
        ->id;
}

std::string_view comboWord(int chainLength)
{
    // Must run from the longest to the shortest, as the first match wins: 13 gives "Great!", 5
    // gives nothing.
    constexpr std::pair<int, std::string_view> reward_texts_arr[] = {
        {20, "Unbelivable!"}, {16, "Magnificent!"}, {14, "Exellent!"}, {12, "Great!"},
        {10, "Wonderful!"},   {8, "Cool!"},         {6, "Not Bad!"},
    };
    for (const auto& [shortest, word] : reward_texts_arr)
        if (chainLength >= shortest)
            return word;
    return {};
}

bool offersMoves(int movesBought, int movesBuyLimit, LastStep step)
{
    // With a limit of 2 and 2 packs bought, a chain still gets an offer, a placed part does not.
    return step == LastStep::chain ? movesBought <= movesBuyLimit : movesBought < movesBuyLimit;
}

bool earnsStar(const LevelSetup& setup, Medal medal, double score)
{
    return setup.medals[medal] < score / setup.maxScore;
}

int starsFor(const LevelSetup& setup, double score)
{
    return static_cast<int>(std::ranges::count_if(allMedals, [&](Medal m) { return earnsStar(setup, m, score); }));
}

void recordWin(ItemCounters& items, HouseId house, int stars)
{
    ++items[house.winKey()];
    int& best = items[house.starsKey()];
    // Adds the gain alone, so it must precede the update of `best`: going from 1 star to 3 adds 2,
    // a later win with 2 adds 0.
    items["stars_summery"] += std::max(0, stars - best);
    best = std::max(best, stars);
}

std::optional<Booster> boosterTaughtAt(HouseId house)
{
    switch (house.levelNumber()) {
    case 3: return Booster::magnet;
    case 5: return Booster::mstick;
    case 6: return Booster::robot;
    default: return std::nullopt;
    }
}

// Tops up rather than adds: 2 boosters become 5, 7 stay 7. The flag in `start_consumes` is set on
// the first visit.
void grantGift(PlayerProfile& profile, HouseId house, bool options_alternative)
{
    // Boosters bought before it are kept.
    if (const auto gift = boosterTaughtAt(house); gift && !std::exchange(profile.start_consumes[*gift], true))
        profile.consumes[*gift] = std::max(profile.consumes[*gift], options_alternative ? 1 : 5);
}

void spendBoosters(PlayerProfile& profile)
{
    profile.consumes = {};
}

} // namespace level
