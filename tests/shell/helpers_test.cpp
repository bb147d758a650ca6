/*
 * Checks the small functions that other shell code builds on: hit tests, angles, endless motions,
 * the score count, and the reading of texts and numbers. The Helpers fixture is a headless host
 * with one group at (100, 200), which the node tests share as their fixed point. Motions are
 * started once and then observed by moving the host's time or frames; the text functions need no
 * host.
 */
#include "headless/host.h"
#include "shell/helpers.h"

#include <gmock/gmock.h>

namespace {

using namespace shell;
using namespace testing;

struct Helpers : Test, headless::Host {
    Group& node = stage.root().add<Group>().at(100, 200);
};

TEST_F(Helpers, EdgesAndRemovedNodesAreNeverHit)
{
    // The 25 is compared with the squared distance: 9 + 9 = 18 is inside, while 9 + 16 = 25 lies
    // on the edge and misses.
    EXPECT_TRUE(hit_test(node, 25, {103, 203}));
    EXPECT_FALSE(hit_test(node, 25, {103, 204}));
    // The size is centred on the node, so it reaches 10 to each side and 5 up and down.
    EXPECT_TRUE(hit_test_rec(node, {20, 10}, {109, 196}));
    for (const Vec edge : {Vec{110, 200}, {90, 200}, {100, 205}, {100, 195}})
        EXPECT_FALSE(hit_test_rec(node, {20, 10}, edge));
    node.remove();
    EXPECT_FALSE(hit_test(node, 25, {100, 200}) || hit_test_rec(node, {20, 10}, {100, 200}));
}

TEST_F(Helpers, PositionsIgnoreScaleAndAnglesTakeTheShortWay)
{
    // The parent's scale of 2 is left out: 100 + 10, not 100 + 20.
    EXPECT_EQ(getAbsCords(node.scaled(2).add<Group>().at(10, 20)), (Vec{110, 220}));
    // The difference of 6 is more than half a turn, so a whole turn is taken off, which leaves
    // about -0.28.
    EXPECT_DOUBLE_EQ(dAngleRadian(3, -3), 6 - 2 * pi);
    EXPECT_DOUBLE_EQ(dAngleRadian(-3, 3), 2 * pi - 6);
    EXPECT_EQ(dAngleRadian(pi, 0), pi);
}

TEST_F(Helpers, EndlessMotionsRunSideBySideWithoutDrifting)
{
    Group &shuttle = stage.root().add<Group>(), &wheel = stage.root().add<Group>();
    transitionUpDown(node, 500ms, 8);
    transitiontoto(shuttle, 250ms, {1, 2}, {3, 4});
    anirotation1(wheel, 1);
    wait(60s + 500ms);
    // 60.5 seconds are 121 legs of 500 ms, an odd number, so the node is at its far end. The
    // shuttle has made 242 legs of 250 ms and stands at its second point, and the wheel has turned
    // 50 degrees a second.
    EXPECT_NEAR(node.y, 208, 1e-6);
    EXPECT_NEAR((shuttle.position() - Vec{3, 4}).length(), 0, 1e-6);
    EXPECT_NEAR(wheel.rotation, 3025, 1e-3);
}

TEST_F(Helpers, AStoppedBobEndsWhereItBegan)
{
    bool stop = false;
    transitionUpDownEx(node, 500ms, 8, [&] { return stop; });
    wait(1200ms);
    stop = true;
    wait(300ms);
    // The stop comes in the middle of the third leg, which still runs to its end at 1500 ms.
    EXPECT_NEAR(node.y, 208, 0.1);
    wait(1s);
    // At 2500 ms a bob that went on would be at 208 again, so 200 shows that it has stopped.
    EXPECT_DOUBLE_EQ(node.y, 200);
}

TEST_F(Helpers, AScoreCountsUpByFramesAndEndsOnItsTarget)
{
    Text& text = node.add<Text>("100", 20);
    showScore(text, 0, 1800ms, 30ms);
    showScore(text, 250, 1800ms, 30ms);
    frames(2);
    // 1800 ms in steps of 30 make 60 steps of 250 / 60, about 4.17, added to the 100 on show: two
    // give 108, sixty give 350 or, by rounding, 349. The next frame writes the target itself.
    EXPECT_EQ(text.text(), "108");
    frames(58);
    EXPECT_THAT(text.text(), AnyOf("349", "350"));
    frames(1);
    EXPECT_EQ(text.text(), "250");
}

TEST(Texts, OnlyTheOuterEmptyFieldsAreDropped)
{
    // At most one empty field goes at each end: "__a" has two before the a and keeps one, and "_"
    // is nothing but two outer ones.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"", {}},
                                                                      {"_", {}},
                                                                      {"abc", {"abc"}},
                                                                      {"_a_b_", {"a", "b"}},
                                                                      {"__a", {"", "a"}},
                                                                      {"a__", {"a", ""}},
                                                                      {"a__b\r", {"a", "", "b\r"}}};
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(string_split(text, '_'), fields) << text;
}

TEST(Texts, ANumberIsTheWholeTextAndFinite)
{
    EXPECT_EQ(toNumber(" +1.5\r"), 1.5);
    for (const char* text : {"", " ", "1x", "1 2", "inf", "nan", "1e999"})
        EXPECT_EQ(toNumber(text), std::nullopt) << text;
    EXPECT_EQ(roundToInt(2.5), 3);
    // Halves go up, towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(1e300), 1'000'000'000);
}

} // namespace
