/*
 * Exercises the level's rules without a scene or a clock, by handing plain values to a function or
 * a fresh state and comparing the outcome. The cases are mostly table rows that pair an input with
 * its expected result. Where a rule depends on history, as with phases, wins and gifts, one object
 * goes through successive calls, so the order of those steps is part of the test.
 */
#include "level/rules.h"
#include "level/state.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(Rules, APhaseLeavesOnlyForThoseNamedBesideIt)
{
    using enum LevelPhase;
    // Each list is a path from a fresh state, and only its last step is judged. The steps before
    // it must be legal even in `wrong`: in {movesOffered, movesOffered} the first is accepted and
    // the second has to throw.
    const std::vector<std::vector<LevelPhase>> fine{
        {won}, {lost}, {movesOffered, playing, movesOffered, lost}, {movesOffered, playing, won}};
    const std::vector<std::vector<LevelPhase>> wrong{
        {playing},       {movesOffered, movesOffered}, {movesOffered, won}, {won, lost}, {lost, won},
        {lost, playing}, {won, movesOffered}};
    for (const bool legal : {true, false}) {
        for (const std::vector<LevelPhase>& steps : legal ? fine : wrong) {
            LevelState state(LevelSetup{});
            // A path of one phase skips this loop, so its single step is tried on the fresh state.
            for (std::size_t step = 0; step + 1 < steps.size(); ++step)
                state.enter(steps[step]);
            if (legal) {
                EXPECT_NO_THROW(state.enter(steps.back()));
                EXPECT_EQ(state.phase(), steps.back());
            } else {
                EXPECT_THROW(state.enter(steps.back()), std::logic_error) << static_cast<int>(steps.back());
            }
        }
    }
}

TEST(Rules, KindsComeByTheirWeights)
{
    // The border lies at 0.25, not at the 0.2 that 1 / (1 + 4) would give, and a draw exactly on
    // it goes to the later kind.
    const std::vector<KindWeight> kinds{{DragonKind::red, 1}, {DragonKind::black, 4}};
    EXPECT_EQ(drawKind(kinds, 0.249), DragonKind::red);
    EXPECT_EQ(drawKind(kinds, 0.25), DragonKind::black);
    EXPECT_EQ(drawKind(kinds, 0.999), DragonKind::black);
}

TEST(Rules, EachKindIsHitHarderByOneElementAlone)
{
    // A hit is worth 10, or 10 * 3 = 30 on the weakness. Names must match whole: "freeze_water"
    // earns 10 on the red dragon, not 30.
    const LevelSetup setup{.points_for_element = 10, .weaknessFactor = 3};
    for (const auto& [kind, weakness] : {std::pair{DragonKind::red, "water"},
                                         {DragonKind::blue, "crystal"},
                                         {DragonKind::black, "sun"},
                                         {DragonKind::ice, "fire"},
                                         {DragonKind::stone, "green"}})
        for (const std::string_view type : {"crystal", "fire", "green", "sun", "water", "freeze_water", "wood"})
            EXPECT_EQ(hitOn(setup, kind, type), type == weakness ? 30 : 10) << nameOf(kind) << ", " << type;
}

TEST(Rules, AChainEarnsTheHighestWordThatItReaches)
{
    // A word holds until the next threshold, so 6 and 7 share one, while 5 is still too short for
    // any.
    for (const auto& [length, word] :
         {std::pair{5, ""}, {6, "Not Bad!"}, {7, "Not Bad!"}, {19, "Magnificent!"}, {25, "Unbelivable!"}})
        EXPECT_EQ(comboWord(length), word);
}

TEST(Rules, OnlyBetterStarsRaiseTheTotal)
{
    ItemCounters items{{"stars_summery", 10}};
    // The rows build on each other. Two stars lift 10 to 12, a worse win changes nothing, and
    // three stars add just the one that is new.
    for (const auto& [stars, total] : {std::pair{2, 12}, {1, 12}, {3, 13}}) {
        recordWin(items, HouseId::ofLevel(3), stars);
        EXPECT_EQ(items["stars_summery"], total);
    }
    EXPECT_EQ(items["level_v3_stars"], 3);
    EXPECT_EQ(items["level_v3_win"], 3);
}

TEST(Rules, AGiftIsGivenOnce)
{
    PlayerProfile profile;
    grantGift(profile, HouseId::ofLevel(23), false);
    EXPECT_EQ(profile.consumes[Booster::magnet], 0);
    grantGift(profile, HouseId::ofLevel(3), false);
    // The decrement runs after the comparison and leaves 4, as if one had been used. A second gift
    // would show as 5 again.
    EXPECT_EQ(profile.consumes[Booster::magnet]--, 5);
    grantGift(profile, HouseId::ofLevel(3), false);
    EXPECT_EQ(profile.consumes[Booster::magnet], 4);
}

TEST(Rules, AGiftRaisesACountAndNeverLowersIt)
{
    // The gift is a floor and not a sum: 5 normally, 1 in the alternative mode. Holding 7 stays 7
    // instead of becoming 12.
    for (const auto& [before, alternative, after] :
         {std::tuple{0, false, 5}, {7, false, 7}, {0, true, 1}, {2, true, 2}}) {
        PlayerProfile profile;
        profile.consumes[Booster::robot] = before;
        grantGift(profile, HouseId::ofLevel(6), alternative);
        EXPECT_EQ(profile.consumes[Booster::robot], after) << before << (alternative ? " alternative" : "");
    }
}

} // namespace
} // namespace level
