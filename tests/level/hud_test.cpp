#include "support/level_play.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(Hud, ThePhonesGoalsBackingTakesTheFlasksRoom)
{
    // In units of scl; the flask is 37 by 145.2 of them, and the backing 8 narrower and 9 higher.
    struct Case {
        Vec size;
        bool widened;
        double width, x;
    };
    for (const auto& [size, widened, width, x] :
         {Case{{720, 1280}, false, 29, 15.5}, Case{{800, 1200}, false, 37 * 1.3 - 8, 37 * 1.3 / 1.5},
          Case{{780, 1200}, true, 0, 0}}) {
        SCOPED_TRACE(size.x);
        LevelRig game(size);
        game.skipTutorials();
        game.startLevel(1);
        const double scl = game.shell().scl;
        const Group& field = game.level().board.game.field;
        const double margin = size.x / 2 - field.drawnWidth() / 2;
        const Rect& backing = *Ref(game.level().hud.goals.goals_grp.children<Rect>().front());
        EXPECT_NEAR(backing.drawnWidth(), widened ? margin - 8 * scl : width * scl, 0.01);
        EXPECT_NEAR(backing.x, widened ? margin / 2 - 3 * scl : x * scl, 0.01);
        EXPECT_NEAR(backing.drawnHeight(), 154.2 * scl, 0.01);
        EXPECT_NEAR(backing.y, field.y - field.drawnHeight() / 2 + (145.2 / 1.25 - 200) * scl, 0.01);
        EXPECT_EQ(game.console.count("increasing1") + game.console.count("increasing2"), widened ? 2 : 0);
    }
}

} // namespace
} // namespace support
