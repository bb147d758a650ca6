#include "support/level_play.h"

#include <gtest/gtest.h>

namespace support {
namespace {

struct Boosted : LevelRig {
    explicit Boosted(Booster booster)
    {
        Rows rows = boardRows({"ccccccc", "ccccccc", "ccccccc", "ccccccc", "ccccccw", "w#Wc5c."});
        for (const Element element : elements)
            rows[nameOf(element) + "_elm_val"] = "99_99_99";
        setRows(1, rows);
        skipTutorials();
        profile().consumes[booster] = 2;
        startLevel(1);
        take(booster);
    }

    void take(Booster booster)
    {
        tapButton("bag");
        wait(300ms);
        tap(level().boosters.placeOf(booster));
        wait(1s);
    }
    void useOn(match3::Cell cell)
    {
        tap(cellToScreen(cell));
        settle();
    }
    int collected(Element element) { return level().state.round()->progress[element]; }
};

TEST(Boosters, TheMagnetTakesOneElementForNoMoveAndThenCoolsDown)
{
    Boosted game(Booster::magnet);
    game.useOn({1, 6});
    EXPECT_EQ(game.collected(Element::water), 3);
    EXPECT_EQ(game.typeAt({5, 6}), "freeze_water");
    EXPECT_EQ(game.stats().moves_done, 0);
    EXPECT_TRUE(game.level().board.game.selection().empty());

    game.take(Booster::magnet);
    EXPECT_EQ(game.profile().consumes[Booster::magnet], 1);
}

TEST(Boosters, TheStaffThawsIceSparesGapsAndBreaksBrick)
{
    Boosted ice(Booster::mstick);
    ice.useOn({6, 6});
    EXPECT_EQ(ice.collected(Element::crystal), 3);
    EXPECT_EQ(ice.typeAt({5, 6}), "water");
    EXPECT_EQ(ice.typeAt({7, 6}), "empty");

    Boosted brick(Booster::mstick);
    brick.useOn({1, 6});
    EXPECT_NE(brick.typeAt({2, 6}), "brick");
}

TEST(Boosters, TheRobotKeepsTheBarShutUntilItIsDestroyed)
{
    Boosted game(Booster::robot);
    ASSERT_TRUE(game.level().boosters.robot());
    game.tapButton("bag");
    EXPECT_FALSE(game.level().boosters.barShown());

    game.level().boosters.destroyRobot();
    game.wait(1s);
    EXPECT_EQ(game.level().layers.front.numChildren(), 0u);
    game.tapButton("bag");
    EXPECT_TRUE(game.level().boosters.barShown());
}

} // namespace
} // namespace support
