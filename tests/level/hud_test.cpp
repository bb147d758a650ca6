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
        EXPECT_NEAR(backing.y, field.y - field.drawnHeight() / 2 + (145.2 / 1.25 - 200) * scl, 0.01);
        EXPECT_EQ(game.console.count("increasing1") + game.console.count("increasing2"), increasing ? 2 : 0);

        const Box you_need = goals.children<Image>().back()->contentBounds(), dark = backing.contentBounds();
        EXPECT_TRUE(dark.left < you_need.left && you_need.right < dark.right) << "\"you need\" lies on the backing";
    }
}

} // namespace
} // namespace support
