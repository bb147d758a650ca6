// Long games through real touches, against a host that pauses, thaws, beats and uses boosters as a level does.

#include "match3/table.h"

namespace match3::test {
namespace {

// Plays one long game per seed and keeps its own books from the callbacks: which pieces are
// selected, and how many chains, elements and crystals have gone. After each turn these are
// compared with what the game itself reports.
class RandomPlay : public testing::TestWithParam<int> {
protected:
    Params levelParams()
    {
        const Rows layouts[]{{"..#.#..", ".......", ".B=1=B.", "..b.b..", "F.....W", "#.CSG.#"},
                             {"#.....#", "#.....#", "##1.1##", "##=B=##", "#######", "#######"}};
        Params params = paramsFor(layouts[GetParam() % 2]);
        // The shares add up to 1, as a game refuses to start otherwise.
        params.probability = {{"crystal", 0.35}, {"fire", 0.15},  {"green", 0.15},
                              {"sun", 0.1},      {"water", 0.15}, {"freeze_crystal", 0.1}};
        params.minAvailableCombos = 1;
        params.comboToSuper = 5;
        // A target far out of reach keeps the one task open, so crystals are counted without a
        // reset for the whole run.
        params.tasks = {{.items = {{"crystal", 1'000'000}}}};
        params.onItemEvent = [this](const ItemEvent& event) { react(event); };
        params.onCollectCombo = [this](const CollectComboEvent& event) {
            ++chains;
            // Collected pieces get no "unselected" event, so their marks are taken off here.
            for (const auto& item : event.items)
                marked.erase(item->serial());
            if (random.chance(0.3))
                pauseFor(event.game, 900ms);
        };
        params.onScoreChange = [this](const ScoreChangeEvent& event) {
            reportedScore = event.score;
            reportedCrystals = event.taskProgress.items.at("crystal");
        };
        return params;
    }

    void react(const ItemEvent& event)
    {
        Item& item = event.item;
        // Plays the host that cancels tweens inside each callback. Play has to go on regardless.
        item.cancelTweens();
        if (event.name == Name::selected) {
            // A piece may be selected again only after it was unselected, collected, removed or
            // replaced, so a second insert is a failure.
            EXPECT_TRUE(marked.insert(item.serial()).second);
            // The exchange clears the flag before the strike, so one turn sets off at most one
            // booster.
            if (std::exchange(boosterOut, false))
                strike(event.game, item);
        } else if (event.name == Name::unselected) {
            EXPECT_TRUE(marked.erase(item.serial()));
        } else if (event.name == Name::remove || event.name == Name::replaced) {
            marked.erase(item.serial());
            // Counting comes before thaw, which may put another piece in place of this one.
            elementsGone += item.props().isElement();
            crystalsGone += item.props().type == "crystal";
            thaw(event);
            if (random.chance(0.3))
                pauseFor(event.game, 1ms * random.between(300, 600));
        }
    }

    void strike(Game& game, Item& centre)
    {
        Items targets;
        for (const auto& item : game.getAllItems())
            if (touching(*game.cellOf(*item), *game.cellOf(centre)) && item->props().type != "empty")
                targets.push_back(item);
        game.pause();
        // The targets are captured by value since the list is needed half a second later. The
        // removal is asked for before the resume, so it is waiting when play goes on.
        game.field.after(500ms, [&game, targets] { game.removeItems(targets, true), game.resume(); });
    }

    /// Wanders over pieces of one element, now and then stepping back.
    void drawAtRandom()
    {
        const Model model(table.rows());
        // There is a group to pick because the game keeps at least one chain on offer and the
        // previous turn has checked for it.
        const std::vector<Cell> group = random.pick(findCombos(model.board));
        Cell cell = random.pick(group);
        table.draw({cell});
        for (int step = 0; step < 12; ++step) {
            std::vector<Cell> next = group;
            // The group has three or more cells joined by touch, so some other touching cell is
            // left to go to. It may be one already in the chain, and that makes the step back.
            std::erase_if(next, [&](Cell other) { return other == cell || !touching(other, cell); });
            table.slide(cell = random.pick(next));
        }
    }

    void expectSoundBoard()
    {
        const Model model(table.rows());
        ASSERT_THAT(findCombos(model.board), testing::Not(IsEmpty()));
        // New pieces enter from above, so after settling no cell of the top row may be free.
        for (int col = 1; col <= 7; ++col)
            EXPECT_FALSE(model.board.isFree({col, 1}));
        for (const Item* item : table.shown()) {
            const Cell cell = table.game.cellOf(*item).value();
            EXPECT_LT((item->contentPosition() - table.point(cell)).length(), 1e-6);
            EXPECT_FALSE(item->props().exposed || item->props().activated);
            // A movable piece could still fall into a free cell straight below or to either side
            // below, so such a pair means that the refill stopped too early.
            for (const int side : {-1, 0, 1})
                EXPECT_FALSE(model.board.holdsMovable(cell) && model.board.isFree(cell + Cell{side, 1}));
        }
        EXPECT_THAT(table.game.selection(), IsEmpty());
        EXPECT_THAT(marked, IsEmpty());
        EXPECT_EQ(table.game.getStats().moves, chains);
        // This holds because the boosters here all remove with true, which scores 10 for an
        // element just as a chain does.
        EXPECT_EQ(reportedScore, 10 * elementsGone);
        EXPECT_EQ(reportedCrystals, crystalsGone);
    }

    stage::Random random{static_cast<std::uint64_t>(GetParam())};
    std::set<int> marked;
    bool boosterOut = false;
    int chains = 0, elementsGone = 0, crystalsGone = 0, reportedCrystals = 0;
    double reportedScore = 0;
    // Declared last, because building it runs callbacks that use the members above.
    Table table{levelParams(), static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlay, LeavesASoundBoardAfterEveryMove)
{
    for (int turn = 0; turn < 300 && !HasFailure(); ++turn) {
        SCOPED_TRACE(fmt::format("turn {} on {}", turn, testing::PrintToString(table.rows())));
        boosterOut = random.chance(0.1);
        drawAtRandom();
        if (random.chance(0.1))
            table.game.removeItems({random.pick(table.game.selection())}, true);
        table.lift();
        // Longer than the 500 ms of a booster and the longest pause of 900 ms, so that their
        // timers have time to run before the board is examined.
        table.host.wait(1s);
        table.settle();
        expectSoundBoard();
    }
    EXPECT_GT(chains, 50) << "the finger hardly drew a chain, so little was tried";
}

// The range stops before 6, so seeds 0 to 5 are played, three on each layout.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 6));

} // namespace
} // namespace match3::test
