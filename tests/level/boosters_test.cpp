/*
 * Plays whole levels through a test rig to check what the boosters do to the board, the goals, the
 * dragon and the bag. A booster is put into the profile before the level starts, then taken with
 * take(), and the magnet and the staff are also aimed at a cell with useOn(), while the robot
 * needs no aim. Results are read from the round's progress, the board, and the count left in the
 * profile, which drops when a booster is taken and stays when a cooldown refuses it.
 */
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

// Starts a level on a fixed board with one booster already in hand. The goals of 99 are far beyond
// what one use collects, so no goal is met meanwhile. Two boosters are given, so that one is left
// to try during the cooldown.
struct Boosted : LevelRig {
    explicit Boosted(Booster booster)
    {
        Rows rows = boardRows({"ccccccc", "ccccccc", "ccccccc", "ccccccc", "ccccccw", "wBWc5c#"});
        for (const Element element : elements)
            rows[nameOf(element) + "_elm_val"] = "99_99_99";
        setRows(1, rows);
        skipTutorials();
        profile().consumes[booster] = 2;
        startLevel(1);
        take(booster);
    }

    int collected(Element element) { return level().state.round()->progress[element]; }
};

TEST(Boosters, TheMagnetTakesOneElementForNoMoveAndThenCoolsDown)
{
    Boosted game(Booster::magnet);
    game.useOn({1, 6});
    // The board holds three waters outside the ice: {7, 5}, {1, 6} and the "W" at {3, 6}. The
    // frozen one at {5, 6} is neither taken nor thawed.
    EXPECT_EQ(game.collected(Element::water), 3);
    EXPECT_EQ(game.typeAt({5, 6}), "freeze_water");
    EXPECT_EQ(game.stats().moves_done, 0);
    EXPECT_TRUE(game.level().board.game.selection().empty());

    game.take(Booster::magnet);
    // Two were given and the first take spent one; still 1 here means that the second was refused.
    EXPECT_EQ(game.profile().consumes[Booster::magnet], 1);
}

TEST(Boosters, TheStaffThawsIceSparesGapsAndBreaksBrick)
{
    Boosted ice(Booster::mstick);
    ice.useOn({6, 6});
    // The cells around {6, 6} hold two more crystals, at {5, 5} and {6, 5}, which with its own
    // makes three.
    EXPECT_EQ(ice.collected(Element::crystal), 3);
    EXPECT_EQ(ice.typeAt({5, 6}), "water");
    EXPECT_EQ(ice.typeAt({7, 6}), "empty");

    Boosted brick(Booster::mstick);
    // Aimed at the cell beside the brick, not at the brick itself.
    brick.useOn({1, 6});
    EXPECT_NE(brick.typeAt({2, 6}), "brick");
}

TEST(Boosters, ACooldownEndsAfterItsMoves)
{
    FireLevel game(Rows{{"fire_elm_val", "99_3_3"}});
    game.shell().data_obj.set("mstick_cooldown", "2");
    game.profile().consumes[Booster::mstick] = 2;
    game.startLevel(1);
    game.playChain(topThree);
    game.take(Booster::mstick);
    game.useOn({4, 4});
    // With a cooldown of 2, the take after the first chain is refused and leaves 1, and the take
    // after the second chain succeeds and leaves 0.
    for (const int left : {1, 0}) {
        game.playChain(topThree);
        game.take(Booster::mstick);
        EXPECT_EQ(game.profile().consumes[Booster::mstick], left);
    }
}

TEST(Boosters, AMagnetRightAfterAPlacedPartCountsTowardTheNextGoal)
{
    FireLevel game(Rows{{"fire_elm_val", "3_99_3"}});
    game.profile().consumes[Booster::magnet] = 1;
    game.startLevel(1);
    game.earnAndPlace();
    // Taken with no wait after the part is placed, which is the moment that this test is about.
    game.take(Booster::magnet);
    game.useOn({4, 4});
    game.settle();
    // With 20 taken, for example, the panel has to go from 99 to 79, which is 200 frames; hence
    // the long wait below.
    const int taken = game.level().state.round()->progress[Element::fire];
    EXPECT_GT(taken, 3);
    // The panel counts down a tenth of a piece each frame.
    EXPECT_TRUE(game.waitUntil([&] { return game.findText(std::to_string(99 - taken)); }, 20s));
}

TEST(Boosters, TheNextChainStartsItsNotesAndItsAimAfresh)
{
    for (const Booster booster : {Booster::magnet, Booster::mstick}) {
        FireLevel game(withDragon("red", {{"fire_elm_val", "99_3_3"}}));
        game.profile().consumes[booster] = 1;
        game.startLevel(1);
        game.waitForDragon();
        game.take(booster);
        game.useOn({4, 4});
        game.frames(1);
        // The booster must leave the dragon neither aimed at nor hurt, or the chain below would
        // not start from nothing.
        EXPECT_FALSE(game.dragon().target);
        EXPECT_EQ(game.dragon()._hp, 3000);

        // Drops the sounds made so far, so that the comparison below sees the chain's notes alone.
        game.audio.played.clear();
        // The finger stays down until lift(), since the notes and the possible damage are checked
        // while the chain is still held.
        game.drawChain({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
        game.frames(1);
        EXPECT_EQ(game.audio.played,
                  (std::vector<std::string>{"tap_chip_1", "tap_chip_2", "tap_chip_3", "tap_chip_4", "tap_chip_5"}));
        EXPECT_EQ(game.dragon().potential_damage, 500);
        game.lift(game.cellToScreen({5, 1}));
        EXPECT_FALSE(game.findText("Not Bad!"));
    }
}

void startWithARobot(FireLevel& game)
{
    game.profile().consumes[Booster::robot] = 1;
    game.startLevel(1);
}

/// What flies out of the bag.
Ref<Node> sendTheRobot(FireLevel& game)
{
    // The Ref that is returned turns false once the node is gone, which is how the tests see that
    // the robot has left.
    game.take(Booster::robot);
    return game.level().boosters.robot();
}

TEST(Boosters, TheRobotKeepsTheBarShutAndTakesTheDragonsBlast)
{
    FireLevel game(withDragon("red", {{"fire_elm_val", "3_99_3"}}));
    startWithARobot(game);
    game.waitForDragon();
    game.earnAndPlace();
    const Ref<Node> robot = sendTheRobot(game);
    ASSERT_TRUE(robot);
    // While the robot is out, a tap on the bag must not open the bar; the same tap at the end
    // does.
    game.tapButton("bag");
    EXPECT_FALSE(game.level().boosters.barShown());

    // The same chain is played twice: the first time the robot is lost and the placed part stays,
    // the second time, with no robot, the part is lost.
    game.playChain(topThree);
    game.wait(5s);
    EXPECT_FALSE(robot);
    EXPECT_EQ(game.level().house.placedCount(), 1);
    EXPECT_EQ(game.dragon().atk_reload, 1);

    game.playChain(topThree);
    game.wait(5s);
    EXPECT_EQ(game.level().house.placedCount(), 0);
    game.tapButton("bag");
    EXPECT_TRUE(game.level().boosters.barShown());
}

TEST(Boosters, TheRobotLeavesOnceTheLastTaskIsDone)
{
    FireLevel game;
    startWithARobot(game);
    // Two of the three tasks are finished first, because the robot has to be out already when the
    // last one is done.
    game.earnAndPlace();
    game.earnAndPlace();
    const Ref<Node> robot = sendTheRobot(game);
    ASSERT_TRUE(robot);
    game.playChain(topThree);
    ASSERT_TRUE(game.level().state.tasksDone);
    game.wait(1s);
    EXPECT_FALSE(robot);
    EXPECT_FALSE(game.level().boosters.anyOut());
    // The robot left when the tasks were done, but the win still waits for the last part to be
    // placed.
    game.placePart();
    game.frames(1);
    EXPECT_TRUE(game.level().state._win());
}

TEST(Boosters, AFingerLeadsFromTheBagToTheGiftAndOnToTheBoard)
{
    LevelRig game;
    game.startLevel(3);
    // Gives the finger half a second to move before measuring, and answers false if there is no
    // finger. The tolerance grows with the shell's scale.
    const auto fingerNear = [&](Vec place) {
        game.wait(500ms);
        const Image* finger = game.findImage("finger.png");
        return finger && (finger->parent()->position() - place).length() < 5 * game.shell().scl;
    };
    const Vec bag = game.level().hud.bagPosition();
    EXPECT_TRUE(fingerNear(bag));
    game.tap(bag);
    EXPECT_TRUE(fingerNear(game.level().boosters.placeOf(Booster::magnet)));
    // The second tap closes the bar again, so the finger has to go back to the bag.
    game.tap(bag);
    EXPECT_TRUE(fingerNear(bag));

    game.take(Booster::magnet);
    EXPECT_TRUE(fingerNear(game.cellToScreen({4, 6})));
    // Noted as soon as the magnet is taken, before it is used on the board.
    EXPECT_EQ(game.profile().items["magnet_showed"], 1);
    game.useOn(game.bestChain().front());
    EXPECT_FALSE(fingerNear(game.cellToScreen({4, 6})));
}

} // namespace
} // namespace support
