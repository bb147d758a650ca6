/*
 * Checks the rules of the game as plain calculations on a board, with neither stage nor touch.
 * Most tests spell a board in letters, build a Model from it, and pass its board, catalogue or
 * parameters to the function in question. Outcomes are compared as whole rows, cells, routes or
 * counts, so a change in the order of steps shows up as well as a wrong result. Where chance plays
 * a part the generator has a fixed seed, which makes the runs repeat. The ledger is tested on
 * lists of kinds and points alone.
 */
#include "match3/boards.h"
#include "match3/dealer.h"
#include "match3/ledger.h"
#include "match3/refill.h"
#include "match3/scope.h"

#include <gmock/gmock.h>

namespace match3::test {
namespace {

// Changes the model's board in place and returns the ways taken. New pieces are suns throughout,
// so an s in an expected board that had none marks a piece that came in from above.
Routes refill(Model& model)
{
    Routes routes;
    arrangeItems(model.board, routes, [&]() -> const ItemParams& { return model.catalog.getItemParams("sun"); });
    return routes;
}

TEST(Catalog, NumbersElementsUpAndObstaclesDown)
{
    const Model model({"c"});
    // A super piece has the number and type of its element: both fire kinds are 2.
    for (const auto& [name, id] : Counts{{"water", 5}, {"freeze_crystal", -1}, {"empty", -2}, {"super_fire", 2}})
        EXPECT_EQ(model.catalog.getItemParams(name).typeId, id) << name;
    EXPECT_EQ(model.catalog.getItemParams("super_fire").type, "fire");
}

TEST(Refill, FillsEveryCellThatCanBeReached)
{
    // In the fourth board the closed top row lets nothing in, so the cells beneath stay free. In
    // the fifth the boot slips down-right and falls to the bottom, and the suns follow through the
    // same opening.
    const std::pair<Rows, Rows> cases[]{
        {{"cf", "..", "g."}, {"ss", "cs", "gf"}},
        {{"#c#", ".#."}, {"#s#", "c#s"}}, // down-left before down-right
        {{"c#f", "#.#"}, {"s#f", "#c#"}}, // the left column slides first
        {{"###", "...", "..."}, {"###", "...", "..."}},
        {{"b##", "#.#", "#.#"}, {"s##", "#s#", "#b#"}},
    };
    for (const auto& [before, after] : cases) {
        Model model(before);
        refill(model);
        EXPECT_EQ(model.rows(), after);
    }
}

TEST(Refill, WritesTheWayOfEachPiece)
{
    Model model({"c#", ".#", "#."});
    // Each entry maps a final cell to the start and then the cells passed, the final one included.
    // The crystal goes from {1, 1} through {1, 2} to {2, 3}. Both suns start at {1, 0}, just above
    // the board.
    const Routes expected{
        {{2, 3}, {{1, 1}, {{1, 2}, {2, 3}}}}, {{1, 2}, {{1, 0}, {{1, 1}, {1, 2}}}}, {{1, 1}, {{1, 0}, {{1, 1}}}}};
    EXPECT_EQ(refill(model), expected);
}

TEST(Groups, AreThreeOrMoreTouchingPiecesOfOneElement)
{
    // Corners count as touching, as the first board's diagonal of crystals shows. A super piece
    // belongs to its element, while ice and boots form no group. In the last board the two columns
    // are one group, joined by the crystal at {2, 3}.
    const std::pair<Rows, std::size_t> cases[]{
        {{"cfg", "wcs", "cfg"}, 1}, {{"ccC"}, 1}, {{"cc1"}, 0}, {{"bbb"}, 0}, {{"cc.c"}, 0}, {{"cccfccc"}, 2},
        {{"c.c", "c.c", ".c."}, 1},
    };
    for (const auto& [rows, groups] : cases)
        EXPECT_EQ(findCombos(Model(rows).board).size(), groups) << testing::PrintToString(rows);
}

TEST(Chains, AreOfferedExactlyWhereAGroupOfTheElementIs)
{
    const Rows boards[]{
        {"cfg", "wcs", "cfg"}, {"ccC"},        {"cc1"},         {"bbb"}, {"cc.c"}, {"cccfccc"}, {"c.c", "c.c", ".c."},
        {"f.f", ".f.", "#=B"}, {"W.w", ".w."}, {"gg#g", "s#s#"}};
    for (const Rows& rows : boards) {
        const Model model(rows);
        // Two ways of looking for chains are held against the groups. Collecting types and not
        // letters lets a super piece stand for its element.
        std::set<std::string> grouped;
        for (const auto& group : findCombos(model.board))
            grouped.insert(model.board.at(group.front())->kind->type);
        for (const std::string type : {"crystal", "fire", "green", "sun", "water", "boot", "empty"}) {
            EXPECT_EQ(offersChainOf(model.board, type), grouped.contains(type)) << type << " in " << rows.front();
            EXPECT_EQ(!chainsOf(model.board, type, 3).empty(), grouped.contains(type))
                << type << " in " << rows.front();
        }
    }
}

TEST(Chains, AreFoundFromEachPieceByGoingOnToTheFirstTouchingOne)
{
    const Model model({"cc.F", "..cf", "c.ff"});
    using Chains = std::vector<std::vector<Cell>>;
    // The first touching cell is taken in order of column, then row, and a choice is not undone.
    // From {2, 1} the walk goes to {1, 1} and is stuck at two pieces, so no chain starts there
    // although {3, 2} was free to take.
    EXPECT_EQ(chainsOf(model.board, "crystal", 12), (Chains{{{1, 1}, {2, 1}, {3, 2}}, {{3, 2}, {2, 1}, {1, 1}}}));
    EXPECT_EQ(chainsOf(model.board, "crystal", 2), Chains{}) << "a chain of two does not count";
    EXPECT_EQ(chainsOf(model.board, "fire", 12), (Chains{{{3, 3}, {4, 2}, {4, 1}},
                                                         {{4, 1}, {4, 2}, {3, 3}, {4, 3}},
                                                         {{4, 2}, {3, 3}, {4, 3}},
                                                         {{4, 3}, {3, 3}, {4, 2}, {4, 1}}}));
    // The limit cuts a chain short and does not discard it: the two chains of four above return as
    // their first three cells.
    EXPECT_EQ(
        chainsOf(model.board, "fire", 3),
        (Chains{
            {{3, 3}, {4, 2}, {4, 1}}, {{4, 1}, {4, 2}, {3, 3}}, {{4, 2}, {3, 3}, {4, 3}}, {{4, 3}, {3, 3}, {4, 2}}}));
}

TEST(Scope, CoversItsPatternsInOrderAndSkipsWhatCannotBeTaken)
{
    const Model model({"cfgsw", "w#c.f", "gB=cs", "scwfg"});
    // A pattern is a column offset and a row offset. A bare sign runs outward from the nearest
    // cell, so "-;0" from {3, 3} gives B, then g. A missing part counts as 0. Blocked, free and
    // outside cells are passed over without ending the run, and a cell covered by two patterns, as
    // in the last case, is listed once.
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"-;0", "+;0"}, "Bgcs"}, {{"0;-", "0;+"}, "cgw"},   {{"-;-", "+;-"}, "cw"}, {{"-;+", "+;+"}, "cf"},
        {{"+2;-1", "0;2"}, "f"},  {{"-2;-", "+;1"}, "wcfg"}, {{"1", ";-2"}, "cg"},   {{"1;0", "+;0"}, "cs"},
    };
    for (const auto& [patterns, expected] : cases) {
        std::string covered;
        for (const Cell cell : Scope(patterns).around({3, 3}, model.board))
            covered += letterOf(model.board.at(cell)->kind);
        EXPECT_EQ(covered, expected) << patterns.front();
    }
}

TEST(Obstacles, TakeOneHitFromTheSideAndOneWhenCollected)
{
    const Model model({"c=cB", "ccc#", "fBfb", "=ffB"});
    // The wood at {2, 1} has collected cells on three sides and still takes one hit. The piece at
    // {4, 1} takes two, one from its collected neighbour and one for being collected itself. The
    // wood at {1, 4} has no collected neighbour and is absent.
    const auto hits = obstacleHits(model.board, {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {4, 4}});
    EXPECT_EQ(hits, (std::map<Cell, int>{{{2, 1}, 1}, {{2, 3}, 1}, {{4, 1}, 2}, {{4, 4}, 1}}));
}

TEST(Bag, DrawsByShareAndNeverAFurtherObstacle)
{
    // The results agree with 150 times the share, rounded down: 0.05 gives 7.5 and so 7. A very
    // small share can end up with no copy.
    for (const auto& [share, copies] : {std::pair{0.2, 30}, {0.1, 15}, {0.05, 7}, {0.01, 1}, {0.003, 0}})
        EXPECT_EQ(copiesInBag(share), copies) << share;

    Model model({"c"});
    model.params.probability = {{"crystal", 0.7}, {"freeze_crystal", 0.1}, {"boot", 0.2}};
    const Bag bag(model.params, model.catalog);
    stage::Random random(1);
    Counts drawn;
    for (int i = 0; i < 8000; ++i)
        ++drawn[bag.chooseItemType(random).type];
    // The boot is left out in spite of its share of 0.2. That leaves 105 crystals and 15 pieces of
    // ice, so one draw in eight is ice, about 1000 of 8000.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn["freeze_crystal"], 1000, 100);
}

struct Shuffle : Model {
    explicit Shuffle(const Rows& rows) : Model(rows) { params.minAvailableCombos = 1; }
    // Rearranges the board in place and returns the ways of the pieces, or nothing when no chain
    // can be arranged.
    std::optional<Routes> mix() { return Dealer(params, catalog, random).mixModel(board); }

    stage::Random random{1};
};

TEST(Shuffle, SwapsMovablePiecesAndRoutesThemFromWhereTheyWere)
{
    Shuffle shuffle({"cf#gc", "s=.bf", "wgs1c"});
    // Copied first, since the mix overwrites the board. Serials then prove that pieces were moved
    // and not made anew: the piece now in a cell must be the one that stood at its route's start,
    // and a cell without a route keeps its own.
    const Board before = shuffle.board;
    const Routes routes = shuffle.mix().value();

    EXPECT_EQ(findCombos(shuffle.board).size(), 1u);
    EXPECT_EQ(shuffle.board.occupiedCells(), before.occupiedCells());
    for (const Cell cell : before.occupiedCells()) {
        const Cell start = routes.contains(cell) ? routes.at(cell).start : cell;
        EXPECT_EQ(shuffle.board.at(cell)->serial, before.at(start)->serial);
        EXPECT_TRUE(before.holdsMovable(cell) || !routes.contains(cell));
    }
}

TEST(Shuffle, DealsElementsWhenSwappingCannotHelpAndGivesUpWhenNothingCan)
{
    // Only one crystal and one fire are elements here, too few for a chain in any order. The deal
    // replaces ice and boot as well but leaves the wood where it is.
    Shuffle frozen({"1bc=f"});
    EXPECT_TRUE(frozen.mix());
    EXPECT_EQ(frozen.rows(), Rows{"sss=s"});

    // The wood splits the row into two pairs, so even a new deal has no room for three. The board
    // must then be left as it was.
    Shuffle cramped({"cf=gw"});
    EXPECT_FALSE(cramped.mix());
    EXPECT_EQ(cramped.rows(), Rows{"cf=gw"});
}

TEST(Ledger, DecidesATaskByItsItemsElseByItsScore)
{
    const Model model({"c"});
    const Kinds twoFires{&model.catalog.getItemParams("fire"), &model.catalog.getItemParams("super_fire")};
    // Reaching the target exactly is enough, while a target of 0 is no target. Once items are
    // named the score is ignored: 999 does not hold a task back and 1 does not complete it. Both
    // fire kinds count as "fire".
    const std::pair<Task, bool> cases[]{
        {{.score = 50}, true},
        {{.score = 51}, false},
        {{.score = 0}, false},
        {{.items = {{"fire", 2}, {"sun", 0}}}, true},
        {{.items = {{"fire", 2}, {"sun", 1}}}, false},
        {{.score = 999, .items = {{"fire", 2}}}, true},
        {{.score = 1, .items = {{"fire", 3}}}, false},
    };
    for (const auto& [task, done] : cases) {
        Ledger ledger({task});
        ledger.recordItems(twoFires, 50);
        EXPECT_EQ(ledger.completeTask().has_value(), done)
            << task.score.value_or(-1) << testing::PrintToString(task.items);
    }
}

TEST(Ledger, CountsTowardTheNextTaskFromTheCompletionOn)
{
    const Model model({"c"});
    const Kinds fire{&model.catalog.getItemParams("fire")};
    Ledger ledger({{.score = 10}, {.score = 99, .items = {{"fire", 3}}}});
    ledger.beginMove();
    ledger.recordItems(fire, 12);
    EXPECT_EQ(ledger.completeTask(), 1);
    // The fire that was recorded with the completing 12 points belongs to the first task, so the
    // next one begins at 0.
    EXPECT_EQ(ledger.taskProgress().items, (Counts{{"fire", 0}}));

    // A booster's removal in the same move, before the next chain.
    ledger.recordItems(fire, 10);
    EXPECT_EQ(ledger.taskProgress().items, (Counts{{"fire", 1}}));
    ledger.beginMove();
    ledger.recordItems(fire, 7);
    EXPECT_EQ(ledger.taskProgress().items, (Counts{{"fire", 2}}));
    // The second task has 10 + 7 = 17 points, the game 12 + 10 + 7 = 29, and the current move the
    // 7 since the last beginMove().
    EXPECT_EQ(ledger.taskProgress().score, 17);
    EXPECT_EQ(ledger.score(), 29);
    EXPECT_EQ(ledger.movePoints(), 7);
}

} // namespace
} // namespace match3::test
