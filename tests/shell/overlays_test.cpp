/*
 * Drives three overlays through a headless shell on a clock that the tests move by hand, by time
 * or by frames. Each test makes its own rig, acts on the shell or the bar, advances the clock and
 * then looks at what stands on the stage. The waits sit close on both sides of a change, so a new
 * duration in an overlay needs new numbers here.
 */
#include "shell/progress_bar.h"
#include "stage/draw_list.h"
#include "support/shell_rig.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

TEST(DebugOverlay, ShowsNothingToAPlayer)
{
    ShellRig rig;
    rig.shell.show_msg("hello");
    EXPECT_FALSE(rig.findText("hello"));
}

TEST(DebugOverlay, LinesStackFadeAndMoveUp)
{
    ShellRig rig({{.options_debug = true}});
    for (int round = 0; round < 2; ++round) {
        for (const char* line : {"one", "two", "three"})
            rig.shell.show_msg(line);
        rig.wait(7400ms);
        ASSERT_TRUE(rig.findText("one"));
        EXPECT_EQ(rig.findText("three")->contentPosition().y, 70);
        rig.wait(200ms);
        EXPECT_FALSE(rig.findText("one"));
        EXPECT_EQ(rig.findText("three")->contentPosition().y, 40);
        rig.wait(1s);
        EXPECT_FALSE(rig.findText("three"));
    }
}

TEST(SavingIcon, BlinksOnEverySave)
{
    ShellRig rig;
    EXPECT_FALSE(rig.findImage("saving1.png"));
    rig.shell.saveData();
    ASSERT_TRUE(rig.findImage("saving1.png"));
    const Node& icon = *rig.findImage("saving1.png")->parent();
    rig.frames(55);
    EXPECT_TRUE(icon.visible);
    rig.frames(1);
    EXPECT_FALSE(icon.visible);

    rig.shell.saveData();
    rig.frames(48);
    EXPECT_LT(icon.alpha, 0.5);
    rig.shell.saveData();
    rig.frames(1);
    EXPECT_EQ(icon.alpha, 1);
    EXPECT_TRUE(rig.findImage("saving2.png"));
}

TEST(ProgressBar, KeepsUpWithQuickReportsAndEndsOnTheLast)
{
    ShellRig rig;
    ProgressBar& bar = rig.stage.root().add<ProgressBar>(rig.shell.scl);
    // Empty, it has no width to be found by. It is the second picture from the bottom.
    const Image& fill = *bar.children<Image>().at(1);
    const auto shown = [&] {
        DrawList list;
        rig.stage.draw(list);
        return fill.size.x / rig.stage.pictures().sizeOf(fill.file()).x;
    };
    for (int percent = 1; percent <= 100; ++percent) {
        bar.increase(percent / 100.0);
        rig.wait(30ms);
        ASSERT_NEAR(shown(), percent / 100.0, 0.15);
        // At 1 percent the tolerance of 0.15 alone would let a negative width pass.
        ASSERT_GE(shown(), 0) << "it sticks out of its frame";
    }
    bar.increase(0.3);
    rig.wait(450ms);
    EXPECT_DOUBLE_EQ(shown(), 0.3);
}

} // namespace
