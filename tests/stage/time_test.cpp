/*
 * Moves a stage's clock forward step by step and checks what frame callbacks, timers, tweens and
 * sprites have done by then. Callbacks made by `note` write the clock's time into `moments`, so
 * one list proves the order, the moment and the absence of calls. The last test needs no stage: it
 * samples the easing curves directly.
 */
#include "headless/host.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;
using testing::DoubleNear;
using testing::ElementsAre;

struct Time : testing::Test {
    // `root` and `box` are bound through `host`, so it has to be declared before them.
    headless::Host host;
    Group& root = host.stage.root();
    Rect& box = root.add<Rect>(10, 10);
    std::vector<double> moments;

    Action note()
    {
        // Rounded to whole milliseconds, so that the lists can be compared exactly.
        return [this] { moments.push_back(std::round(host.stage.now().count())); };
    }
};

TEST_F(Time, FramesComeThirtyTimesASecondOnEveryDisplay)
{
    int frames = 0;
    box.onFrame([&] { ++frames; });
    for (const int hertz : {24, 60, 144}) {
        frames = 0;
        // Ten seconds at any rate: at 24 Hz, 240 advances must still yield 300 frames, so some of
        // them run two.
        for (int i = 0; i < 10 * hertz; ++i)
            host.stage.advance(Millis(1s) / hertz);
        EXPECT_EQ(frames, 300) << hertz;
    }

    frames = 0;
    host.stage.advance(1min);
    EXPECT_EQ(frames, 3) << "a stall is not caught up";
    host.stage.lifecycle(Lifecycle::suspend);
    host.wait(1s);
    host.stage.lifecycle(Lifecycle::resume);
    host.frames(1);
    EXPECT_EQ(frames, 4);
}

TEST_F(Time, TimersFireOnceAtTheirMomentUnlessCancelledOrOrphaned)
{
    box.after(75ms, note());
    // The inner timer counts from the moment the outer one fires: 10 + 5 = 15.
    box.after(10ms, [&] { box.after(5ms, note()); });
    box.after(20ms, note()).cancel();
    Rect& doomed = root.add<Rect>(1, 1);
    // Both timers of `doomed` are due at 40 ms; the first removes the node, which must silence the
    // second.
    doomed.after(40ms, [&] { doomed.remove(); });
    doomed.after(40ms, note());
    host.wait(1s);
    EXPECT_THAT(moments, ElementsAre(15, 75));
}

TEST_F(Time, StoryboardPlaysItsStepsInTurn)
{
    const Ref<Rect> ref = box;
    Tween& story = box.tween(200ms, Ease::inQuad).delay(100ms).onStart(note()).xTo(100).onDone(note());
    story.then(100ms).moveBy({-40, 8}).fadeTo(0).onDone(note()).thenRemove();
    host.wait(50ms);
    // Set during the delay. The tween then runs from 20 to 100 between 100 and 300 ms; at 200 ms
    // inQuad gives 0.25, so x is 20 + 80 * 0.25 = 40.
    box.x = 20;
    host.wait(150ms);
    EXPECT_NEAR(box.x, 40, 1e-6) << "it starts from where the node is after the delay";
    // Now at 350 ms, halfway through the second step: x has gone 20 of its 40 back from 100.
    host.wait(150ms);
    EXPECT_NEAR(box.x, 80, 1e-6);
    EXPECT_NEAR(box.alpha, 0.5, 1e-6);
    host.wait(50ms);
    EXPECT_FALSE(ref);
    EXPECT_THAT(moments, ElementsAre(100, 300, 400));
}

TEST_F(Time, CancelledTweenStaysWhereItIsAndCallsNobody)
{
    box.tween(200ms).xTo(100).onDone(note()).tag("slide");
    // `yFrom` puts the node at -100 at once and leads back to its present y, 0. Untagged, this
    // tween outlives the cancelling of "slide".
    box.tween(200ms).yFrom(-100);
    EXPECT_EQ(box.y, -100);
    host.wait(100ms);
    box.cancelTweens("slide");
    host.wait(1s);
    EXPECT_NEAR(box.x, 50, 1e-6);
    EXPECT_EQ(box.y, 0);
    EXPECT_THAT(moments, ElementsAre());
}

TEST_F(Time, BlinkKeepsItsBeat)
{
    box.faded(0.8).blink(250ms);
    // 400 whole beats and a half: an error that added up from beat to beat would show here.
    host.wait(100s + 125ms);
    EXPECT_NEAR(box.alpha, 0, 1e-6);
    host.wait(125ms);
    EXPECT_NEAR(box.alpha, 0.8, 1e-6);
}

TEST_F(Time, EverythingOfAGroupEndsWhenACallbackRemovesIt)
{
    Group& scene = root.add<Group>();
    Rect& child = scene.add<Rect>(1, 1);
    // The first `onDone` removes the scene; the second, the following step, the sibling tween, the
    // frame callback and the guarded reply must all stay silent.
    child.tween(10ms).onDone([&] { scene.remove(); }).onDone(note()).then(10ms).onDone(note());
    child.tween(10ms).onDone(note());
    child.onFrame(note());
    const auto reply = child.guarded(note());
    host.wait(1s);
    reply();
    EXPECT_THAT(moments, ElementsAre());
    EXPECT_EQ(root.numChildren(), 1u);
}

TEST_F(Time, NodeMayRemoveOthersAsItIsFreed)
{
    struct Owner : Group {
        using Group::Group;
        // Removing the first owner sets off a chain: its destructor removes the second, whose own
        // removes `box`.
        ~Owner() override { companion.remove(); }
        Ref<Node> companion;
    };
    Owner &first = root.add<Owner>(), &second = root.add<Owner>();
    first.companion = second;
    second.companion = box;
    first.remove();
    host.frames(1);
    EXPECT_EQ(root.numChildren(), 0u);
}

TEST_F(Time, SpritePlaysItsSequences)
{
    const auto sheet =
        std::make_shared<ImageSheet>(ImageSheet{Texture::of("sheet", Bitmap(60, 10)), SheetLayout::grid(10, 10, 6, 1)});
    // By its results, a sequence reads as name, first frame, number of frames, duration and runs,
    // where 0 runs repeat without end. "fall" shows frames 3 to 6 for 100 ms each, once.
    Sprite& sprite = root.add<Sprite>(sheet, std::vector<Sequence>{{"fly", 1, 2, 200ms, 0}, {"fall", 3, 4, 400ms, 1}});
    const auto frameAfter = [&](Millis time) { return host.wait(time), sprite.frame(); };
    EXPECT_EQ(frameAfter(100ms), 1) << "it rests until played";
    sprite.play();
    EXPECT_EQ(frameAfter(100ms), 2);
    // 10.2 s in all is 51 full runs of 200 ms, so "fly" is back on its first frame.
    EXPECT_EQ(frameAfter(10s + 100ms), 1);

    sprite.play("fall");
    EXPECT_EQ(frameAfter(100ms), 4);
    sprite.pause();
    EXPECT_EQ(frameAfter(1s), 4);
    // Without a name, `play` goes on from where the pause left off; at double speed 50 ms count as
    // 100.
    sprite.play().setTimeScale(2);
    EXPECT_EQ(frameAfter(50ms), 5);
    EXPECT_TRUE(sprite.isPlaying());
    EXPECT_EQ(frameAfter(1s), 6);
    EXPECT_FALSE(sprite.isPlaying());

    // Frames 4 to 7 would be needed, and the sheet has six.
    EXPECT_THROW(root.add<Sprite>(sheet, std::vector<Sequence>{{"long", 4, 4, 1s}}), FileError);
}

TEST(Easing, CurvesRunFromZeroToOneWithoutAJump)
{
    // `linear` serves as the last enumerator; an ease declared after it would go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::linear); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_EQ(eased(ease, 0), 0) << index;
        EXPECT_EQ(eased(ease, 1), 1) << index;
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step + 1) / 1000.0), 0.02) << index << " " << step;
    }
    const std::pair<Ease, double> atAQuarter[] = {{Ease::inCubic, 0.0156},  {Ease::outQuad, 0.4375},
                                                  {Ease::inOutQuad, 0.125}, {Ease::outInQuad, 0.375},
                                                  {Ease::inBack, -0.0641},  {Ease::outBounce, 0.4727}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_THAT(eased(ease, 0.25), DoubleNear(value, 1e-4));
}

} // namespace
