/*
 * Plays chains on small text boards and compares the log of what the engine reported with the
 * expected words. `draw` leaves the chain open, `lift` releases it, and `play` goes through the
 * whole move including the refill, so `rows` can be compared afterwards. Reading the log empties
 * it, which is why some tests read it just to discard what came before. Later tests change the
 * params before the table is built, to set scopes, tasks and limits.
 */
#include "match3/table.h"

namespace match3::test {
namespace {

TEST(Chain, GrowsByTouchingNeighboursAndShrinksByGoingBack)
{
    Table table({"ccfc", "ccgw"});
    table.at({2, 1}).setScale(2);
    table.draw({{1, 1}, {2, 2}, {2, 1}});
    EXPECT_EQ(table.game.selection(), (Items{table.at({1, 1}), table.at({2, 2}), table.at({2, 1})}))
        << "a diagonal passes between pieces, however large they are drawn";
    EXPECT_THAT(table.log(), ElementsAre("selected c1", "selected c2", "selected c3"));

    // In turn: a piece already in the chain but not the last but one, the chain's own end, another
    // kind, a matching piece too far away, and another kind again.
    for (const Cell refused : {Cell{1, 1}, Cell{2, 1}, Cell{3, 1}, Cell{4, 1}, Cell{3, 2}})
        table.slide(refused);
    EXPECT_THAT(table.log(), IsEmpty());

    // Going back to the last but one drops the end. Two pieces remain, too few for a move, so
    // lifting unselects both and counts nothing.
    table.slide({2, 2});
    table.lift();
    EXPECT_THAT(table.log(), ElementsAre("unselected c3", "unselected c1", "unselected c2"));
    EXPECT_EQ(table.game.getStats().moves, 0);
}

TEST(Chain, IsReleasedWhereverOnTheBoardTheFingerLifts)
{
    // The finger lifts on the last piece, on an obstacle, and on a transparent cell without a
    // piece. Each must count as one move.
    for (const Cell end : {Cell{3, 1}, Cell{4, 1}, Cell{5, 2}}) {
        Params params = paramsFor({"ccc##", "####."});
        params.transparentCells = {{5, 2}};
        Table table(params);
        table.drag({{1, 1}, {3, 1}, end});
        EXPECT_EQ(table.game.getStats().moves, 1) << end.col << ";" << end.row;
    }

    Table table({"ccc"});
    // Rows start at 1, so row 0 is off the board. Lifting there keeps the chain selected until the
    // loss of focus releases it.
    table.drag({{1, 1}, {3, 1}, {3, 0}});
    EXPECT_EQ(table.game.selection().size(), 3u);
    table.game.loseFocus();
    EXPECT_EQ(table.game.getStats().moves, 1);
}

TEST(Chain, DamagesTheObstaclesBesideIt)
{
    Table table({"ccc", "B=#"});
    table.draw({{1, 1}, {3, 1}});
    table.log();
    table.lift();
    // One chain hits an obstacle once, however many of its pieces touch it. `=` goes at the first
    // hit, `B` at the second, and `#` reports nothing.
    EXPECT_THAT(table.log(), ElementsAre("collect ccc", "damage B", "damage =", "remove =", "remove c", "remove c",
                                         "remove c", "score 30"));
    table.settle();
    EXPECT_EQ(table.rows(), (Rows{"sss", "Bs#"}));
    table.play({{1, 1}, {3, 1}});
    EXPECT_EQ(table.rows(), (Rows{"sss", "ss#"}));
}

TEST(Chain, LeavesASuperPieceWhenItIsLongAndHoldsNone)
{
    // Eight of a kind leave a super piece where the chain ended. Seven are too few, and eight that
    // already hold a super piece leave none.
    const std::tuple<std::string, std::string> cases[]{
        {"cccccccc", "sssssssC"}, {"cccccccf", "sssssssf"}, {"Cccccccc", "ssssssss"}};
    for (const auto& [before, after] : cases) {
        Table table(Rows{before});
        table.play({{1, 1}, {8, 1}});
        EXPECT_EQ(table.rows(), Rows{after});
        EXPECT_EQ(table.log().back(), before.back() == 'f' ? "score 70" : "score 80");
        EXPECT_EQ(table.shown().size(), 8u);
    }
}

TEST(SuperPiece, ExposesItsScopeWhileItIsInAChainOfThree)
{
    Table table({"wwgg", "fWwB"});
    table.draw({{1, 1}, {2, 1}, {2, 2}, {3, 2}});
    // The third piece activates the scope, here the rest of the row of `W`. The last step, onto a
    // `w` in that scope, selects nothing more.
    EXPECT_THAT(table.log(), ElementsAre("selected w1", "selected w2", "selected W3", "activated fwB"));
    EXPECT_EQ(table.exposed(), 3);

    table.slide({2, 1});
    EXPECT_THAT(table.log(), ElementsAre("deactivated fwB", "unselected W3"));
    EXPECT_EQ(table.exposed(), 0);

    table.slide({2, 2});
    table.lift();
    // Three chain pieces and two from the scope make 50; the obstacle `B` is removed but earns
    // nothing.
    EXPECT_THAT(table.log(), testing::IsSupersetOf({"collect wwWfwB", "damage B", "remove B", "score 50"}));
}

TEST(SuperPiece, TakesNoScopeUnlessItWasActivated)
{
    Table table({"GGgF", "cfFc"});
    table.drag({{1, 1}, {3, 1}});
    // The `f` under the second `G` is taken, but the `c` under the first is not.
    EXPECT_THAT(table.log(), testing::Contains("collect GGgf"));
}

TEST(SuperPiece, KeepsItsScopeExposedWhenAnOverlappingOneLeaves)
{
    Params params = paramsFor({"ccCC", "fgws"});
    // Each `C` covers the cell below it and all those to the left of that: three cells for the
    // first, four for the second. When the second leaves, the three they share must stay exposed.
    params.superItems[0].scope = {"-;1", "0;1"};
    Table table(params);
    table.draw({{1, 1}, {4, 1}});
    EXPECT_EQ(table.exposed(), 4);
    table.slide({3, 1});
    EXPECT_EQ(table.exposed(), 3);

    table.slide({4, 1});
    table.lift();
    EXPECT_THAT(table.log(), testing::IsSupersetOf({"collect ccCCgfws", "score 80"}));
}

TEST(Tasks, CompleteInOrderAndCanBeQueuedAgain)
{
    Params params = paramsFor({"sss"});
    params.tasks = {{.items = {{"sun", 4}}}, {.score = 35}};
    // The bonus stands in the fourth place, that of the sun: a chain of three earns 30 + 5 = 35.
    params.awards.bonus = {{}, {}, {}, {{3, 5}}, {}};
    std::vector<std::string> progress;
    params.onScoreChange = [&](const ScoreChangeEvent& event) {
        const auto& [score, items] = event.taskProgress;
        progress.push_back(fmt::format("move {} {} {}: task {} at {}", event.move, event.comboType, event.points,
                                       event.currentTask.id, score ? *score : items.at("sun")));
    };
    Table table(params);
    // The comma plays the chain first and then yields the last word of its log.
    const auto lastWord = [&] { return table.play({{1, 1}, {3, 1}}), table.log().back(); };

    // Removing a piece directly counts towards the task without using a move. With the 3 of the
    // next chain that makes the 4 suns needed.
    table.game.removeItems({table.at({1, 1})}, true);
    table.settle();
    EXPECT_EQ(lastWord(), "task 1");
    EXPECT_EQ(lastWord(), "tasksPerformed");
    // No task has this number, so the next chain reports no progress, and move 3 is missing from
    // the list below.
    table.game.resetTask(99);
    EXPECT_EQ(lastWord(), "remove s");
    table.game.resetTask(1);
    // The total includes the chain played without a task: 10 + 4 * 35 = 150. The repeated task
    // itself starts again from zero.
    EXPECT_EQ(lastWord(), "score 150");
    EXPECT_THAT(progress, ElementsAre("move 0 sun 10: task 1 at 1", "move 1 sun 35: task 1 at 4",
                                      "move 2 sun 35: task 2 at 35", "move 4 sun 35: task 1 at 3"));
}

TEST(Tasks, TheMoveLimitIsReportedFirstAndAStoppedGameDoesNothing)
{
    Params params = paramsFor({"cccggg"});
    params.maxAvailableMoves = 1;
    // The single allowed chain also earns the 30 points, so both endings fall on the same move.
    params.tasks = {{.score = 30}};
    params.onGameEnd = [](const GameEndEvent& event) { event.game.stop(); };
    Table table(params);
    // The piece is kept from before the end, since the stopped game no longer lists any.
    const Items green{table.at({4, 1})};
    table.drag({{1, 1}, {3, 1}});
    const auto log = table.log();
    EXPECT_THAT(std::vector(log.end() - 3, log.end()), ElementsAre("task 1", "movesOver", "tasksPerformed"));

    table.host.wait(1s);
    table.game.resume();
    table.drag({{4, 1}, {6, 1}});
    table.game.removeItems(green, true);
    table.game.replaceItem(*green[0], "fire");
    EXPECT_THAT(table.log(), IsEmpty());
    EXPECT_THAT(table.game.getAllItems(), IsEmpty());
    // The pieces stay drawn although the engine has let go of them.
    EXPECT_EQ(table.shown().size(), 6u);
}

} // namespace
} // namespace match3::test
