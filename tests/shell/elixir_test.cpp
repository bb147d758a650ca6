/*
 * Checks how elixir refills with the wall clock, how a level's cost widens the tank, and how the
 * remaining time is written. turnElix takes the current time as an argument and compares it with
 * the profile's last_time, so the tests move the clock by passing other numbers. What it leaves in
 * the profile is then read through elixirText, elix_sec and last_time.
 */
#include "shell/elixir.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

constexpr std::int64_t now = 1'000'000;
/// With a tank of 10, a unit takes 180 seconds.
constexpr ElixirRules rules{.refillMinutes = 30, .levelCost = 3};

TEST(Elixir, FollowsTheWallClock)
{
    struct Case {
        int elix, tank;
        std::int64_t waited;
        std::string after;
        std::optional<int> seconds;
        bool periodRestarts;
    };
    // The seconds left run from 179 down to 0: after 400 seconds two units of 180 are earned, 40
    // are over, and 180 - 40 - 1 = 139 remain. A negative wait means a clock set back: up to
    // 90,000 seconds the tank keeps its size, one more shrinks it from 10 to 6, and a full tank is
    // left alone. A tank of 1 counts as 3, the level's cost, so a unit takes 1800 / 3 = 600
    // seconds.
    const Case cases[] = {
        {4, 10, 10, "4/10", 169, false},      {4, 10, 179, "4/10", 0, false},    {4, 10, 180, "5/10", 179, true},
        {4, 10, 400, "6/10", 139, true},      {9, 10, 400, "10/10", 0, true},    {0, 10, 1LL << 40, "10/10", 0, true},
        {4, 10, -90'000, "4/10", {}, true},   {4, 10, -90'001, "4/6", {}, true}, {1, 5, -90'001, "1/3", {}, true},
        {10, 10, -90'001, "10/10", 0, false}, {1, 1, 0, "1/3", 599, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elix << "/" << c.tank << " after " << c.waited);
        PlayerProfile profile{.elix = c.elix, .elix_max = c.tank, .last_time = now - c.waited};
        turnElix(profile, now, rules);
        EXPECT_EQ(profile.elixirText(rules.levelCost), c.after);
        EXPECT_EQ(profile.elix_sec, c.seconds);
        EXPECT_EQ(profile.last_time, c.periodRestarts ? now : now - c.waited);
    }
}

TEST(Elixir, ACostAboveTheTankWidensItOnlyWhileTheCostLasts)
{
    PlayerProfile profile{.elix = 30, .elix_max = 30, .last_time = now};
    const ElixirRules dearer{.refillMinutes = 30, .levelCost = 40};
    turnElix(profile, now, dearer);
    turnElix(profile, now + 3600, dearer);
    EXPECT_EQ(profile.elixirText(dearer.levelCost), "40/40");
    EXPECT_TRUE(profile.spendElixir(40));
    profile.addElixir(50, dearer.levelCost);
    EXPECT_EQ(profile.elix, 40);

    // The widening to 40 is worked out from the cost and never stored, so the cheaper rules find
    // the old tank of 30.
    EXPECT_EQ(profile.elix_max, 30);
    profile.elix = 0;
    turnElix(profile, now + 3601, rules);
    EXPECT_EQ(profile.elixirText(rules.levelCost), "0/30");
}

TEST(Elixir, TimeSpentFullEarnsNothing)
{
    PlayerProfile profile{.elix = 10, .elix_max = 10, .last_time = 0};
    turnElix(profile, now, rules);
    profile.spendElixir(3);
    turnElix(profile, now + 5000, rules);
    // The period starts at the first turn after the spending, at 5000, so 5179 is one second short
    // of 180.
    turnElix(profile, now + 5179, rules);
    EXPECT_EQ(profile.elix, 7);
    turnElix(profile, now + 5180, rules);
    EXPECT_EQ(profile.elix, 8);
}

TEST(Elixir, WithoutRulesAUnitTakesASecond)
{
    PlayerProfile profile{.elix_max = 10, .last_time = now - 3};
    turnElix(profile, now, {});
    EXPECT_EQ(profile.elix, 3);
}

TEST(Elixir, TimeIsShownInMinutesAndSeconds)
{
    EXPECT_EQ(transformTime({}), "0:00");
    EXPECT_EQ(transformTime(65), "1:05");
    EXPECT_EQ(transformTime(3600), "60:00");
}

} // namespace
