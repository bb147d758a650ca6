/*
 * Measures the goals panel on screens of several sizes. Each case builds its own rig, starts level
 * 1 and reads the drawn bounds of the panel's children, so the checks depend on the order in which
 * those children were added. One test compares the backing's size and place with expected numbers,
 * the other checks that counts and check marks stay inside the glass and off one another.
 */
#include "support/level_play.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(Hud, ThePhonesGoalsBackingTakesTheFlasksRoom)
{
    // In units of scl; the flask is 37 by 145.2 of them, and the backing 8 narrower and 9 higher. A width of 0 is
    // the margin's, where the board leaves more room than that; the widening never makes the backing narrower.
    struct Case {
        Vec size;
        bool increasing;
        double width, x;
    };
    // For 720 by 1280 the backing is 37 - 8 = 29 units wide. For 800 by 1200 the flask's width is
    // first widened by 1.3, which gives 48.1 - 8 = 40.1 units, with x at 48.1 / 1.5, about 32.1.
    for (const auto& [size, increasing, width, x] :
         {Case{{720, 1280}, false, 29, 15.5}, Case{{800, 1200}, false, 37 * 1.3 - 8, 37 * 1.3 / 1.5},
          Case{{780, 1200}, true, 29, 15.5}, Case{{800, 1280}, true, 29, 15.5}, Case{{896, 1280}, true, 0, 0}}) {
        SCOPED_TRACE(size.x / size.y);
        LevelRig game(size);
        game.skipTutorials();
        game.startLevel(1);
        const double scl = game.shell().scl;
        const Group& field = game.level().board.game.field;
        const double margin = size.x / 2 - field.drawnWidth() / 2;
        const Group& goals = game.level().hud.goals.goals_grp;
        const Rect& backing = *Ref(goals.children<Rect>().front());
        EXPECT_NEAR(backing.drawnWidth(), width ? width * scl : margin - 8 * scl, 0.01);
        EXPECT_NEAR(backing.x, x ? x * scl : margin / 2 - 3 * scl, 0.01);
        EXPECT_NEAR(backing.drawnHeight(), 154.2 * scl, 0.01);
        // The offset is 145.2 / 1.25 - 200 = -83.84 units, measured from the field's top edge, and
        // y grows downwards.
        EXPECT_NEAR(backing.y, field.y - field.drawnHeight() / 2 + (145.2 / 1.25 - 200) * scl, 0.01);
        EXPECT_EQ(game.console.count("increasing1") + game.console.count("increasing2"), increasing ? 2 : 0);

        const Box you_need = goals.children<Image>().back()->contentBounds(), dark = backing.contentBounds();
        EXPECT_TRUE(dark.left < you_need.left && you_need.right < dark.right) << "\"you need\" lies on the backing";
    }
}

TEST(Hud, EveryGoalsCountAndCheckMarkStayOnTheGlassAndApart)
{
    // 896 by 1280 is the widest phone, with the widened backing; 900 by 1280 the narrowest tablet.
    for (const Vec size :
         {Vec{720, 1280}, Vec{800, 1200}, Vec{800, 1280}, Vec{896, 1280}, Vec{900, 1280}, Vec{960, 1280}}) {
        SCOPED_TRACE(size.x);
        LevelRig game(size);
        Rows rows;
        // Each element gets a task, so the panel is as crowded as it can be and an icon is
        // expected for every element.
        for (const Element element : elements)
            rows[nameOf(element) + "_elm_val"] = "9_9_9";
        game.setRows(1, rows);
        game.skipTutorials();
        game.startLevel(1);
        game.wait(3s);

        const Group& goals = game.level().hud.goals.goals_grp;
        Box glass;
        if (const std::vector<Rect*> backing = goals.children<Rect>(); !backing.empty()) {
            glass = backing.front()->contentBounds();
        } else {
            // The flask's glass is 128 of its picture's 200 pixels wide.
            const Box flask = goals.children<Image>().front()->contentBounds();
            // The glass is centred in the picture, so (200 - 128) / 2 = 36 pixels on each side are
            // left out, scaled to the drawn width.
            const double rim = flask.width() * 36 / 200;
            glass = {flask.left + rim, flask.top, flask.right - rim, flask.bottom};
        }
        const std::vector<level::GoalIcon*> icons = game.level().hud.goals.goal_elems();
        ASSERT_EQ(icons.size(), elements.size());
        // Child 1 of an icon is its count and child 2 its check mark. Adding a child before them
        // shifts both indexes and makes this measure the wrong parts.
        const auto partsOf = [](const level::GoalIcon* icon) {
            const std::vector<Node*> parts = icon->children<Node>();
            return std::pair{parts.at(1)->contentBounds(), parts.at(2)->contentBounds()};
        };
        for (const level::GoalIcon* icon : icons) {
            const auto [count, mark] = partsOf(icon);
            for (const Box& part : {count, mark})
                EXPECT_TRUE(glass.left < part.left && part.right < glass.right) << nameOf(icon->_type);
            // A mark is compared with the counts of the other icons, not with its own. Both loops
            // run over all icons, so each pair is tried in both directions.
            for (const level::GoalIcon* other : icons)
                EXPECT_TRUE(other == icon || !mark.overlaps(partsOf(other).first))
                    << nameOf(icon->_type) << " " << nameOf(other->_type);
        }
    }
}

} // namespace
} // namespace support
