/*
 * Checks the life of short-lived effects: pictures, groups, sprites, lightning bolts and the glow
 * around an image. The Effects fixture puts a GfxGroup on the stage and steps it by hand through
 * turn, so that ages can be counted in exact turns. Sprites and the glow depend on time as well,
 * which the tests move with wait. turnsUntilEmpty measures how long the layer's children last.
 */
#include "shell/glow.h"
#include "shell/lightning.h"
#include "stage/codecs.h"
#include "support/shell_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct Effects : Test, ShellRig {
    GfxGroup& layer = stage.root().add<GfxGroup>(0.5);

    void turn(int times)
    {
        while (times-- > 0)
            layer.turn();
    }
    int turnsUntilEmpty()
    {
        int turns = 0;
        // The limit makes a child that never leaves a failed count of 1000 instead of an endless
        // loop.
        for (; layer.numChildren() > 0 && turns < 1000; ++turns)
            layer.turn();
        return turns;
    }
};

TEST_F(Effects, APictureMovesAllItsLifeAndFadesAfterItsTime)
{
    layer.addGfxImage("texture.png", {10, 100}, {.ttl = 3, .tty = -2, .ttr = 5, .ttscale = 0.5});
    const Node& picture = layer.child(0);
    turn(3);
    EXPECT_EQ(picture.alpha, 1);
    turn(1);
    // Three turns at full alpha use up ttl, and the fourth begins the fade, while movement goes on
    // from the first: y is 100 - 4 * 2 = 92 and the rotation 4 * 5 = 20.
    EXPECT_EQ(picture.alpha, 0.95);
    EXPECT_EQ(picture.position(), (Vec{10, 92}));
    EXPECT_EQ(picture.rotation, 20);
    EXPECT_EQ(picture.yScale, 1.0 / 32);
    // The fade is gradual: steps of a constant 0.05 would have emptied the layer some 20 turns
    // after ttl.
    EXPECT_EQ(4 + turnsUntilEmpty(), 139);
}

TEST_F(Effects, TimedOnesEndTogetherEvenWhenOneWasRemovedEarly)
{
    for (int i = 0; i < 4; ++i)
        layer.animate(layer.add<Group>(), {.ttl = 5, .ttt = true});
    layer.child(1).remove();
    frames(1);
    // With ttt there is no fading tail after the five turns, and the gap left by the removed child
    // delays none of the others.
    EXPECT_EQ(turnsUntilEmpty(), 5);
}

TEST_F(Effects, ASpriteGoesWhenItHasPlayedAndOtherChildrenStay)
{
    const auto sheet = ImageSheet::load(stage, "texture.png", SheetLayout::grid(4, 4, 2, 1));
    // A Ref can be asked whether its node is still there, which a plain reference could not
    // survive once the sprite is gone.
    const stage::Ref<Sprite> sprite =
        layer.add<Sprite>(sheet, std::vector<stage::Sequence>{{"pop", 1, 2, 100ms}}).play();
    const stage::Ref<Group> plain = layer.add<Group>();
    turn(1);
    EXPECT_TRUE(sprite);
    // Two frames share 100 ms, so this is just past the end of the sequence.
    wait(101ms);
    turn(1);
    EXPECT_TRUE(plain && !sprite);
}

TEST_F(Effects, ADeadLayerDoesNothing)
{
    layer.addStar({}, {.ttt = true});
    layer._dead = true;
    layer.addStar({}, {});
    turn(5);
    EXPECT_EQ(layer.numChildren(), 1u);
}

TEST_F(Effects, ABoltStopsShortOfItsTargetAndFlickersFromHeadToTail)
{
    const Group& bolt = addBolt(layer, {0, 0}, {400, 0}, {.jitter = 0, .segments = 4, .width = 1, .depth = 2});
    const std::vector<Line*> lines = bolt.children<Line>();
    ASSERT_THAT(lines, SizeIs(4));
    // The last of four lines ends at 300 of 400, three quarters of the way.
    EXPECT_EQ(lines[3]->position() + lines[3]->reach, (Vec{300, 0}));

    // Half its life is gone, so the head is the third line, which flashes twice.
    turn(1);
    // The line behind the head is already fading, and the one ahead of it is still dark.
    EXPECT_EQ(lines[1]->alpha, 0.95);
    EXPECT_DOUBLE_EQ(lines[2]->alpha, 1 / 1.1);
    EXPECT_EQ(lines[3]->alpha, 0);
    EXPECT_EQ(1 + turnsUntilEmpty(), 138);
}

TEST_F(Effects, BranchesGetThinnerAndLieBelowTheirBolt)
{
    const Group& bolt = addBolt(layer, {0, 0}, {400, 300}, {.segments = 12, .width = 5, .depth = 3});
    std::set<double> widths;
    for (const Line* line : layer.descendants<Line>())
        widths.insert(line->strokeWidth);
    // The width drops by one per level of branching, from 5 through three levels. The set sorts
    // them, thinnest first.
    EXPECT_THAT(widths, ElementsAre(3, 4, 5));
    EXPECT_EQ(layer.indexOf(bolt), layer.numChildren() - 1);
}

TEST_F(Effects, AGlowFollowsTheOutlineAndLightsUpAfterTwoSeconds)
{
    Bitmap plank(100, 20);
    std::ranges::fill(plank.pixels, 255);
    // The picture must be in place before Glow is built from it. A solid rectangle gives four
    // points, one per side.
    files.replaced["plank.png"] = encodePng(plank);
    const std::vector<Group*> points = stage.root().add<Glow>("plank.png").children<Group>();
    ASSERT_THAT(points, SizeIs(4));
    EXPECT_EQ(points[0]->contentPosition(), (Vec{50, -10}));
    EXPECT_EQ(points[0]->rotation, -90);
    // The scale stretches a point along its side: 100 over 47 for the long one, 20 over 45 for the
    // short one.
    EXPECT_EQ(points[0]->yScale, 100.0 / 47);
    EXPECT_EQ(points[1]->yScale, 20.0 / 45) << "exactly 20 is the smallest band";

    wait(2s);
    EXPECT_THAT(points, Each(Field(&Node::alpha, DoubleNear(0, 1e-6))));
    wait(100ms);
    EXPECT_THAT(points, Each(Field(&Node::alpha, 1)));
}

} // namespace
