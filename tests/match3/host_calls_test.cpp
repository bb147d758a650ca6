// What a level does to the board, often from inside a callback.

#include "match3/table.h"

namespace match3::test {
namespace {

using testing::Contains;

TEST(Pause, HoldsAChainUntilResumed)
{
    Table table({"cccc"});
    table.draw({{1, 1}, {3, 1}});
    table.log();
    // Pausing twice is undone by a single resume, so pauses do not add up.
    table.game.pause();
    table.game.pause();
    // The slide to the fourth crystal comes during the pause and does not extend the chain, but
    // the lift is remembered: on resume three pieces are collected, not four.
    table.slide({4, 1});
    table.lift();
    EXPECT_THAT(table.log(), IsEmpty());
    table.game.resume();
    EXPECT_THAT(table.log(), Contains("collect ccc"));
}

TEST(Pause, InsideTheCollectionStillLeavesTheSuperPieceAndThaws)
{
    Params params = paramsFor({"cccccccc", "1#######"});
    params.minAvailableCombos = 1;
    // The pause falls in the middle of the collection, after the chain is reported and before its
    // pieces are removed. What belongs to the same step, the super piece and the thawing, must
    // still be finished.
    params.onCollectCombo = [](const CollectComboEvent& event) { event.game.pause(); };
    params.onItemEvent = thaw;
    Table table(params);
    table.drag({{1, 1}, {8, 1}});
    table.host.wait(2s);
    // The chain of eight leaves a super crystal in its last cell, and the ice beside the chain has
    // been turned into a crystal by thaw.
    EXPECT_EQ(table.rows(), (Rows{"cccccccC", "c#######"}));
    // Sixteen cells hold a piece each, and two replaced pieces are still on show: the last crystal
    // of the chain and the ice.
    EXPECT_EQ(table.shown().size(), 18u) << "the replaced pieces stay while paused";
    EXPECT_EQ(table.log().back(), "remove c");

    table.game.resume();
    table.game.resume();
    table.settle();
    // Eight crystals at 10 points give 80, and the second resume adds nothing. There is no "mix"
    // either, because the seven new suns offer the one chain that is asked for.
    EXPECT_THAT(table.log(), ElementsAre("score 80"));
    EXPECT_EQ(table.rows(), (Rows{"sssssssC", "c#######"}));
    EXPECT_EQ(table.shown().size(), 16u);
}

TEST(Pause, AResumeInsideACallbackDoesNotReleaseTwice)
{
    Params params = paramsFor({"ccc"});
    // Resuming inside the callback could carry on with the collection while the outer call is
    // still at work on it. The exact log shows each crystal removed once and 30 points given once.
    params.onCollectCombo = [](const CollectComboEvent& event) { event.game.pause(), event.game.resume(); };
    params.onItemEvent = [](const ItemEvent& event) {
        if (event.name == Name::remove)
            event.game.pause(), event.game.resume(), event.game.loseFocus();
    };
    Table table(params);
    table.play({{1, 1}, {3, 1}});
    EXPECT_THAT(table.log(), ElementsAre("selected c1", "selected c2", "selected c3", "collect ccc", "remove c",
                                         "remove c", "remove c", "score 30"));
}

TEST(Removal, ByABoosterTakesTheSelectedPieceAndCountsEachPieceOnce)
{
    Params params = paramsFor({"cf=g"});
    params.onItemEvent = [](const ItemEvent& event) {
        if (event.name == Name::selected)
            event.game.pause();
    };
    Table table(params);
    table.drag({{1, 1}, {2, 1}});
    // The crystal is named three times over two calls but goes once, under the first call, whose
    // true makes it score. The fire goes with false and earns nothing, hence 10 points.
    table.game.removeItems({table.at({1, 1}), table.at({1, 1})}, true);
    table.game.removeItems({table.at({1, 1}), table.at({2, 1})}, false);
    table.game.resume();
    table.settle();
    EXPECT_THAT(table.log(), ElementsAre("selected c1", "remove c", "remove f", "score 10"));
    EXPECT_EQ(table.rows(), Rows{"ss=g"});
    // The interrupted drag collected no chain, and a booster's removal does not count as a move.
    EXPECT_EQ(table.game.getStats().moves, 0);
}

TEST(Removal, WaitsForTheBoardToSettle)
{
    Table table({"fgw", "ccc"});
    // The piece is held by itself and not by its cell, because it will have fallen to row 2 by the
    // time it is removed.
    const Items fire{table.at({1, 1})};
    table.drag({{1, 2}, {3, 2}});
    table.log();
    table.game.removeItems(fire, true);
    EXPECT_THAT(table.log(), IsEmpty());
    table.settle();
    // The log was emptied after the chain's own reports, so the score of 40 is the 30 of the
    // crystals plus 10 for the fire.
    EXPECT_THAT(table.log(), ElementsAre("remove f", "score 40"));
    EXPECT_EQ(table.rows(), (Rows{"sss", "sgw"}));
}

TEST(Removal, UnderAChainBeingDrawnLeavesNothingSelectedOrExposed)
{
    for (const bool paused : {false, true}) {
        Table table({"ggG", "fwc"});
        table.draw({{1, 1}, {3, 1}});
        table.log();
        if (paused)
            table.game.pause();
        table.game.removeItems({table.at({3, 1})}, false);
        // With no pause in force this does nothing, so both rounds can expect the same log: the
        // removal gives up the whole chain, and the super piece, being removed, gets no
        // "unselected" line.
        table.game.resume();
        EXPECT_THAT(table.log(), ElementsAre("deactivated c", "remove G", "unselected g1", "unselected g2", "score 0"));
        EXPECT_EQ(table.exposed(), 0);
    }
}

TEST(Replacement, IsIgnoredForAPieceThatIsSpokenFor)
{
    Table table({"ggG", "fwc"});
    table.draw({{1, 1}, {3, 1}});
    table.game.pause();
    table.game.removeItems({table.at({1, 2})}, false);
    Item& water = table.at({2, 2});
    // The first replacement works and gives the S expected below. From then on that cell is taken,
    // so the request for a boot is dropped.
    table.game.replaceItem(water, "super_sun");
    table.game.replaceItem(water, "boot");
    // No piece may change now: the top row is selected, the fire waits for its removal, the sun
    // has just been put in, and the crystal is exposed by the selected super piece.
    for (const auto& item : table.game.getAllItems())
        table.game.replaceItem(*item, "boot");
    EXPECT_EQ(table.rows(), (Rows{"ggG", "fSc"}));
}

TEST(Shuffle, FollowsAReplacementThatLeavesNoChainAndGivesUpTheOneBeingDrawn)
{
    Params params = paramsFor({"cccfc"});
    params.minAvailableCombos = 1;
    Table table(params);
    table.draw({{1, 1}, {2, 1}});
    table.log();
    table.game.replaceItem(table.at({3, 1}), "green");
    // The shuffle follows 100 ms after the replacement. One millisecond earlier the chain in hand
    // must still be selected.
    table.host.wait(99ms);
    EXPECT_THAT(table.log(), ElementsAre("replaced c", "inserted g"));
    table.host.wait(1ms);
    EXPECT_THAT(table.log(), ElementsAre("unselected c1", "unselected c2", "mix"));
    table.settle();
    // Three crystals are left after the replacement, with one green and one fire, so a chain of
    // crystals is the only one a shuffle can arrange.
    EXPECT_THAT(table.rows()[0], testing::HasSubstr("ccc"));
}

TEST(Shuffle, WaitsForTheRefillWhileRemovedPiecesAreHeldBack)
{
    Params params = paramsFor({"cccss"});
    params.minAvailableCombos = 1;
    Table table(params);
    table.game.pause();
    table.game.removeItems({table.at({3, 1})}, false);
    table.game.replaceItem(table.at({1, 1}), "green");
    // During the pause the row offers no chain, yet no shuffle may start: the gap is not refilled
    // so far, and the sun that fills it completes "sss".
    table.host.wait(1s);
    table.game.resume();
    table.settle();
    EXPECT_THAT(table.log(), ElementsAre("remove c", "replaced c", "inserted g", "score 0"));
    EXPECT_EQ(table.rows(), Rows{"gcsss"});
}

TEST(Shuffle, DealsAnewWhenItMustAndEndsTheGameWhenItCannot)
{
    Params params = paramsFor({"ccc#f"});
    params.minAvailableCombos = 1;
    // The refill brings three pieces of ice, which cannot form a chain, so swapping is of no use
    // and new elements have to be dealt.
    params.probability = {{"freeze_crystal", 1}};
    Table table(params);
    table.play({{1, 1}, {3, 1}});
    EXPECT_EQ(table.log().back(), "mix");
    EXPECT_THAT(table.rows()[0], testing::MatchesRegex("(ccc|fff|ggg|sss|www)#[cfgsw]"));
    EXPECT_EQ(table.shown().size(), 5u);

    // With a second blocked cell the row is split into three single cells. No deal can make a
    // chain of three there, so the game ends.
    table.game.replaceItem(table.at({2, 1}), "empty");
    table.host.wait(5s);
    EXPECT_THAT(table.log(), ElementsAre(testing::_, "inserted #", "noCombos"));
}

TEST(Teardown, TheBoardMayBeTakenOffTheStageInsideACallback)
{
    Params params = paramsFor({"cccccccc", "1======="});
    params.onCollectCombo = [](const CollectComboEvent& event) { event.game.field.remove(); };
    Table table(params);
    table.drag({{1, 1}, {8, 1}});
    table.host.wait(1s);
    // The resume reaches a game whose board has left the stage. It must bring back no pieces and
    // report nothing, so the log still ends with the collection.
    table.game.resume();
    EXPECT_EQ(table.log().back(), "collect cccccccc");
    EXPECT_THAT(table.game.getAllItems(), IsEmpty());
}

} // namespace
} // namespace match3::test
