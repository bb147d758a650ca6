/*
 * Presses, slides and lifts a finger on the stage and checks which nodes hear it, and in what
 * order. Each listener adds its letter to `heard`, and the stage-wide one on the root adds '*', so
 * a string such as "cGba*" is the whole route of a touch. A missing '*' means that something
 * consumed the touch on the way.
 */
#include "headless/host.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;
using testing::ElementsAre;

struct Touches : testing::Test {
    headless::Host host;
    Group& root = host.stage.root();
    std::string heard;

    template <class T>
    T& listening(T& node, char name, bool consumes = false)
    {
        // The comma operator records the letter first, then returns whether the touch ends here.
        node.onTouch([=, this](const Touch&) { return heard += name, consumes; });
        return node;
    }
    Rect& square(Group& parent, char name, bool consumes = false)
    {
        // `at` places the centre, so a square covers 50 to 150 both ways.
        return listening(parent.add<Rect>(100, 100).at(100, 100), name, consumes);
    }
    std::string press(Vec at = {100, 100})
    {
        heard.clear();
        host.press(at);
        return heard;
    }
    void SetUp() override
    {
        root.onStageTouch([this](const Touch&) { return heard += '*', false; });
    }
};

TEST_F(Touches, GoTopmostFirstAndRiseThroughEachGroupOnce)
{
    square(root, 'a');
    Group& group = listening(root.add<Group>(), 'G');
    Rect& lower = square(group, 'b');
    square(group, 'c');
    // The group is heard right after its topmost child that was hit, and not again after 'b'.
    EXPECT_EQ(press(), "cGba*");
    lower.toFront();
    EXPECT_EQ(press(), "bGca*");
    // Moves 'd' out of the root to between 'c' and 'b'. It consumes the touch, so 'c', 'a' and the
    // stage hear nothing.
    group.insert(1, square(root, 'd', true));
    EXPECT_EQ(press(), "bGd");
    EXPECT_EQ(press({300, 300}), "*");
}

TEST_F(Touches, FindOnlyWhatShowsUnlessItIsHitTestable)
{
    square(root, 'a').hidden();
    square(root, 'b').faded(0);
    square(root.add<Group>().hidden(), 'c');
    square(root, 'd').scaled(0);
    square(root, 'e').hidden().hitTestable = true;
    // The radius scales with the node, 20 * 2 = 40: a touch 35 to the side hits, while (135, 135),
    // about 49.5 away, misses although it lies within the doubled square.
    square(root, 'f').scaled(2).hitRadius = 20;
    EXPECT_EQ(press(), "fe*");
    EXPECT_EQ(press({135, 100}), "fe*");
    EXPECT_EQ(press({135, 135}), "e*");
}

TEST_F(Touches, MissABoxOnItsEdge)
{
    square(root, 'a');
    for (const Vec edge : {Vec{50, 100}, {150, 100}, {100, 50}, {100, 150}, {50, 50}})
        EXPECT_EQ(press(edge), "*") << edge.x << ", " << edge.y;
    EXPECT_EQ(press({50.5, 149.5}), "a*");
}

TEST_F(Touches, FocusTakesThemAnywhereUntilItsNodeGoes)
{
    square(root, 'a');
    Group& window = listening(root.add<Group>(), 'W');
    // 'b' stands far from the press at (100, 100) and is heard all the same, while 'a', right
    // under the finger, is not.
    host.stage.setFocus(square(window, 'b').at(600, 600));
    EXPECT_EQ(press(), "bW*");
    window.remove();
    EXPECT_EQ(press(), "a*");
}

TEST_F(Touches, FastDragVisitsEveryCellInOrder)
{
    std::vector<int> visited;
    for (int cell = 0; cell < 6; ++cell)
        root.add<Circle>(20).at(100 + 100 * cell, 500).onTouch([&, cell](const Touch& touch) {
            // Lifted touches are left out, so cells 4 and 5 count only if the stretch from 400 to
            // 600 is also walked as a drag before the lift.
            if (!touch.lifted() && (visited.empty() || visited.back() != cell))
                visited.push_back(cell);
            return true;
        });
    host.press({100, 500});
    host.slide({400, 500});
    host.lift({600, 500});
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(Touches, ListenerMayRemoveItsOwnSceneAndBuildAnother)
{
    square(root, 'a');
    Group& scene = listening(root.add<Group>(), 'S');
    square(scene, 'b');
    // A second listener beside the one that writes 'c'. It removes its own scene in mid-touch: 'S'
    // and 'b' drop out, 'a' is still heard, and the new 'n' has to wait for the next press.
    square(scene, 'c').onTouch([&](const Touch&) {
        scene.remove();
        square(root, 'n');
        return false;
    });
    EXPECT_EQ(press(), "ca*");
    host.frames(1);
    EXPECT_EQ(press(), "na*");
}

TEST_F(Touches, OneThatBeginsOnTheOverlayNeverReachesTheGame)
{
    host.stage.setFocus(square(root, 'a'));
    Rect& card = square(host.stage.overlay(), 'o', true);
    EXPECT_EQ(press(), "o");
    card.remove();
    // The card is gone and 'a' has the focus, yet the rest of this touch must reach neither 'a'
    // nor the stage listener.
    host.slide({101, 100});
    host.lift({101, 100});
    EXPECT_EQ(heard, "o");
}

} // namespace
