/*
 * Ends levels or removes a booster while the board is held, and checks that neither a hold nor a
 * touch outlives them. One helper brings a running level into the wanted hold, then the tests
 * change the scene or take the booster's node away and look at what remains. The helper needs a
 * level that has already started, and for the booster hold a magnet in the profile.
 */
#include "map/map_scene.h"
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using level::Hold;

/// Brings the board into that hold, on a level without tutorials whose every chain of three completes a task.
FireLevel& holdBoard(FireLevel& game, Hold reason)
{
    // A burst and a part come from the same chain and differ just in which hold is awaited below.
    // A hit needs the dragon in place before the chain is released, so it waits first.
    switch (reason) {
    case Hold::hit:
        game.waitForDragon();
        game.dragChain(topThree);
        break;
    case Hold::booster:
        game.take(Booster::magnet);
        game.tap(game.cellToScreen({1, 1}));
        break;
    case Hold::burst:
    case Hold::part: game.dragChain(topThree); break;
    }
    EXPECT_TRUE(game.waitUntil([&] { return game.level().board.heldFor(reason); }, 2s));
    return game;
}

TEST(Holds, EndingTheLevelInTheMiddleOfAnyHoldLeavesNothingHeld)
{
    enum class End { map, replay, refund };
    for (const Hold reason : {Hold::burst, Hold::hit, Hold::part, Hold::booster}) {
        for (const End end : {End::map, End::replay, End::refund}) {
            SCOPED_TRACE(fmt::format("hold {}, end {}", static_cast<int>(reason), static_cast<int>(end)));
            std::optional<FireLevel> rig;
            FireLevel& game = rig.emplace(reason == Hold::hit ? withDragon("red") : Rows{});
            game.profile().consumes[Booster::magnet] = 1;
            game.startLevel(1);
            holdBoard(game, reason);
            const Ref<level::LevelScene> old = game.scene<level::LevelScene>();

            // Starting from zero makes the final balance tell the endings apart: levelCost() after
            // a refund, 0 after a plain return to the map.
            game.profile().elix = 0;
            if (end == End::refund)
                game.shell().data_obj.set("max_moves_v1", "");
            if (end == End::map)
                game.shell().show_map();
            else
                game.shell().show_game();
            bool heldToTheEnd = false;
            // The hold is sampled before each frame, so the last sample belongs to the frame in
            // which the scene went away. The reference turns empty with the scene and stops the
            // loop; 100 frames bound it if the scene stays.
            for (int frame = 0; frame < 100 && old; ++frame) {
                heldToTheEnd = old->board.heldFor(reason);
                game.frames(1);
            }
            ASSERT_FALSE(old);
            EXPECT_TRUE(heldToTheEnd) << "the level ended after its hold";

            // What the old level left behind would act now, or keep the stage's touches.
            game.wait(3s);
            EXPECT_FALSE(game.stage.focus());
            if (end == End::replay) {
                ASSERT_TRUE(game.scene<level::LevelScene>());
                EXPECT_FALSE(game.level().board.held());
                game.settle();
                EXPECT_TRUE(game.level().awaitsChain());
                game.playChain(topThree);
                EXPECT_EQ(game.stats().moves_done, 1);
            } else {
                ASSERT_TRUE(game.scene<map::MapScene>());
                EXPECT_EQ(game.profile().elix, end == End::refund ? game.shell().levelCost() : 0);
            }
        }
    }
}

TEST(Holds, ABoosterThatGoesInTheMiddleOfItsWorkFreesTheBoard)
{
    FireLevel game;
    game.profile().consumes[Booster::magnet] = 1;
    game.startLevel(1);
    holdBoard(game, Hold::booster);
    const std::vector<level::Magnet*> magnets = game.level().layers.front.children<level::Magnet>();
    ASSERT_EQ(magnets.size(), 1u);
    // The node is removed from outside, so the booster cannot finish its work by itself. One frame
    // must be enough to release the hold.
    magnets.front()->remove();
    game.frames(1);
    EXPECT_FALSE(game.level().board.held());
    game.settle();
    EXPECT_TRUE(game.level().awaitsChain());
}

} // namespace
} // namespace support
