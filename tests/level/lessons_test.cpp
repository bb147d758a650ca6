/// The lessons and the dragon's panel hear what the house, the dragons and the boosters do.
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

/// A house that teaches a lesson, with the fire level's board and tasks, and a red dragon at once.
struct LessonHouse : LevelRig {
    LessonHouse(int house, int parts, const std::string& lesson)
    {
        // Repeats one count for each part of the house: "3" with 4 parts becomes "3_3_3_3".
        const auto each = [parts](const std::string& count) {
            std::string row = count;
            for (int part = 2; part <= parts; ++part)
                row += "_" + count;
            return row;
        };
        Rows rows = withDragon("red", {{"fire_elm_val", each("3")}, {"fire_element%", "100"}});
        rows.merge(boardRows({}));
        // Merging leaves keys that are already there alone, so fire keeps its counts of 3 and its
        // 100 percent while the other elements get 0.
        for (const Element element : elements)
            rows.merge(Rows{{nameOf(element) + "_elm_val", each("0")}, {nameOf(element) + "_element%", "0"}});
        setRows(house, rows);
        skipTutorials();
        // This must follow skipTutorials(), which would otherwise mark the lesson as learnt again.
        profile().items.erase(lesson);
        for (const auto& [name, value] :
             Rows{{"points_for_element", "100"}, {"dragon_lvl_1_hp", "3000"}, {"dragon_lvl_1_attack_turns", "1"}})
            shell().data_obj.set(name, value);
    }

    // A dragon that has just come is still fresh and cannot be hurt, so its presence alone is not
    // enough. The result is false when the wait runs out.
    bool waitForDragon()
    {
        return waitUntil([this] { return level().dragons.living() && !level().dragons.living()->fresh(); });
    }
};

// Returns the picture's parent, since the tests read position and alpha there, or null when no
// finger is shown.
const Group* finger(LevelRig& game)
{
    const Image* picture = game.findImage("finger.png");
    return picture ? picture->parent() : nullptr;
}

TEST(Lessons, ThePartsFingerStepsBackWhileThePartIsHeldAndComesBackWithIt)
{
    FireLevel game;
    game.profile().items.erase("part_tutor");
    game.startLevel(1);
    game.playChain(topThree);
    const Ref<const Group> shown = finger(game);
    ASSERT_TRUE(shown);
    const Vec part = Ref(game.level().house.part())->position();
    game.press(part);
    game.wait(300ms);
    EXPECT_EQ(shown->alpha, 0);
    game.lift(part);
    // The part needs longer than this to return, so the finger is still hidden 300 ms after the
    // release and back after a full second.
    game.wait(300ms);
    EXPECT_EQ(shown->alpha, 0) << "the part is still flying back";
    game.wait(700ms);
    EXPECT_EQ(shown->alpha, 1);
}

TEST(Lessons, TheWeaknessFingerFollowsTheDragonUntilItsPanelOpensOrItDies)
{
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "tapped" : "killed");
        LessonHouse game(2, 4, "drake_showed");
        // Replaces the rig's 3000, and has to be set before the level starts. At 100 points a
        // piece, a chain of three deals 300 and kills the dragon at once.
        game.shell().data_obj.set("dragon_lvl_1_hp", "300");
        game.startLevel(2);
        ASSERT_TRUE(game.waitForDragon());
        const Ref<level::DragonUnit> dragon = game.level().dragons.living();
        const Ref<const Group> onDragon = finger(game);
        ASSERT_TRUE(onDragon);
        EXPECT_EQ(onDragon->position(), dragon->position());
        if (tapped)
            game.tap(dragon->position());
        else
            game.dragChain(topThree);
        game.wait(3s);
        EXPECT_FALSE(onDragon);
    }
}

TEST(Lessons, ADyingDragonTakesItsPanelAlong)
{
    FireLevel game(withDragon("red"));
    game.shell().data_obj.set("dragon_lvl_1_hp", "300");
    game.startLevel(1);
    game.waitForDragon();
    game.dragChain(topThree);
    // The panel is opened after the deadly chain, while the dragon can still be tapped, so it is
    // the death that must close it.
    game.tap(game.dragon().position());
    ASSERT_TRUE(game.level().hint.open());
    game.wait(3s);
    EXPECT_FALSE(game.level().dragons.living());
    EXPECT_FALSE(game.findText("red dragon"));
}

TEST(Lessons, TheRobotsFingerClosesTheDragonsPanel)
{
    LessonHouse game(6, 6, "robot_showed");
    game.startLevel(6);
    ASSERT_TRUE(game.waitForDragon());
    game.playChain(topThree);
    game.placePart();
    game.settle();
    EXPECT_FALSE(finger(game));

    // The dragon's 3000 points outlast both chains, 600 in all. The second chain lets its fire
    // reach the part placed above, which is what brings the robot's lesson.
    game.dragChain(topThree);
    game.tap(Ref(game.level().dragons.living())->position());
    ASSERT_TRUE(game.level().hint.open());
    ASSERT_TRUE(game.waitUntil([&] { return game.level().state.part_burnt; }, 5s));
    game.frames(1);
    EXPECT_FALSE(game.level().hint.open());
    ASSERT_TRUE(finger(game));
    // The finger may stand up to 5 scaled units from the bag, so its exact place is not fixed
    // here.
    EXPECT_LT((finger(game)->position() - game.level().hud.bagPosition()).length(), 5 * game.shell().scl);
}

} // namespace
} // namespace support
