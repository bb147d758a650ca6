// Building a game, and how its board looks and moves.

#include "match3/table.h"
#include "stage/codecs.h"

namespace match3::test {
namespace {

TEST(Building, RefusesABrokenConfiguration)
{
    // Each entry pairs one way to spoil good parameters with the full text of the error, trailing
    // space included, since ThrowsMessage with a string asks for equality. The first entry spoils
    // both the width and the tasks and expects the width's message, so the grid has to be checked
    // before the tasks.
    const std::pair<void (*)(Params&), std::string> cases[]{
        {[](Params& p) { p.gridWidth = 0, p.tasks = {}; }, "M3Brain: params.gridWidth == 0 "},
        {[](Params& p) { p.gridHeight = 0; }, "M3Brain: params.gridHeight == 0 "},
        {[](Params& p) { p.tasks = {}; }, "M3Brain: no tasks!"},
        {[](Params& p) { p.maxAvailableMoves = 0; }, "M3Brain: wrong params.maxAvailableMoves!"},
        {[](Params& p) {
             p.probability = {{"sun", 0.99}};
         },
         "Match3: The probabilities of items are not correct!"},
        {[](Params& p) {
             p.probability = {{"boot", 1}};
         },
         "M3Brain: no type for new items!"},
        {[](Params& p) { p.initPlaces["lava"] = {}; }, "M3Brain: unknown type \"lava\"!"},
        {[](Params& p) { p.tasks[0].items["lava"] = 1; }, "M3Brain: unknown type \"lava\"!"},
        {[](Params& p) { p.superItems[0].scope = {"1;x"}; }, "M3Brain: wrong scope offset \"x\"!"},
        {[](Params& p) { p.minAvailableCombos = 2; }, "M3Brain: the board cannot offer enough combos!"},
        {[](Params& p) { p.cellSize = 0; }, "M3Field: c.cellsize == 0 "},
        {[](Params& p) { p.itemSize = 0; }, "M3Item: c.size == 0 "},
        {[](Params& p) { p.comboItems[0].look.sheet = Sheet{}; }, "M3Item: wrong c.sheet "},
    };
    headless::Host host;
    for (const auto& [spoil, message] : cases) {
        Params params = paramsFor({"ccc"});
        spoil(params);
        // Construction and start share one lambda because a fault may be reported by either of
        // them.
        EXPECT_THAT([&] { Game(host.stage.root(), host.console, params).start(); },
                    testing::ThrowsMessage<Error>(message));
        // The host is shared by the cases, so a refused game has to leave nothing on the stage, or
        // this count would also fail for the cases after it.
        EXPECT_EQ(host.stage.root().numChildren(), 0u);
    }
    // Columns count from 1, so on a board three wide column 4 is the first one outside.
    EXPECT_THROW(Table({"ccc"}).game.getItem(4, 1), Error);
}

TEST(Building, ACellNamedTwiceGetsOneOfItsPieces)
{
    Params params = paramsFor({"ccc"});
    // The row already puts a crystal at {1, 1}, so that cell is now claimed by two types. The
    // check accepts either piece and fixes no winner.
    params.initPlaces["wood"] = {{1, 1}};
    Table table(params);
    const char piece = letterOf(&table.game.getItem(1, 1)->props());
    EXPECT_TRUE(piece == 'c' || piece == '=') << piece;
}

TEST(Building, TheBoardCanBeChangedBeforeItIsShown)
{
    headless::Host host;
    Params params = paramsFor({"cf", "gw"});
    params.debugMode = true;
    Game game(host.stage.root(), host.console, params);
    EXPECT_EQ(host.console.lines.at(1), "[2]:   [1] - green (3);    [2] - water (5);    ");
    // Both changes come before start(), so they must take effect without any piece having been
    // shown.
    game.removeItems({game.getItem(1, 2)}, false);
    game.replaceItem(*game.getItem(2, 2), "boot");
    game.start();
    ASSERT_TRUE(host.waitUntil([&] { return game.ready(); }));

    std::string column;
    for (const auto& item : game.getAllItems()) {
        const Cell cell = game.cellOf(*item).value();
        // Columns start at x 0 but rows at y 29: the cell {2, 1} lies at (29, 29). Height 0 is
        // thus left for a row above the board, where new pieces come in.
        EXPECT_EQ(item->position(), (stage::Vec{29.0 * (cell.col - 1), 29.0 * cell.row}));
        column += letterOf(&item->props());
    }
    // Items are listed column by column, from the top. In column 1 the green piece is gone, the
    // crystal has dropped to row 2 and a new sun is above it: "sc". Column 2 keeps its fire above
    // the boot: "fb".
    EXPECT_EQ(column, "scfb");
}

TEST(View, NewPiecesEnterOneBehindTheOtherWhateverTheHostCancels)
{
    std::vector<std::string> moves;
    Params params = paramsFor({"f", "c", "c", "c"});
    stage::Millis released{};
    params.onItemEvent = [&](const ItemEvent& event) {
        if (event.name == Name::move)
            moves.push_back(
                fmt::format("{} row {} at {:.0f}", event.phase == ItemEvent::Phase::began ? "began" : "ended",
                            event.game.cellOf(event.item)->row, (event.item.stage().now() - released).count()));
    };
    Table table(params);
    // Drops what was reported while the table started, so that the exact list below holds this one
    // move.
    moves.clear();
    released = table.host.stage.now();
    table.drag({{1, 2}, {1, 4}});
    table.host.wait(225ms);
    // Three rows in 450 ms make 150 ms a row. After 225 ms the fire is halfway from y 29 to y 116,
    // at 72.5. The piece bound for row 2 set out from y 0 at 150 ms and has come half a row, 14.5,
    // while the one for row 1 still waits at 0.
    EXPECT_NEAR(table.at({1, 4}).y, 2.5 * 29, 1e-6);
    EXPECT_NEAR(table.at({1, 2}).y, 0.5 * 29, 1e-6);
    EXPECT_EQ(table.at({1, 1}).y, 0);

    // A host may cancel tweens on pieces at any moment. The moves must still be reported as ended
    // at 450 ms, not earlier, and the game must become ready again.
    for (Item* item : table.shown())
        item->cancelTweens();
    table.host.wait(225ms);
    EXPECT_TRUE(table.game.ready());
    EXPECT_THAT(moves, testing::UnorderedElementsAre("began row 3 at 0", "began row 2 at 0", "began row 1 at 0",
                                                     "ended row 4 at 450", "ended row 3 at 450", "ended row 2 at 450",
                                                     "ended row 1 at 450"));
}

TEST(View, KeepsItsBoxAndPutsEffectsBetweenCellsAndPieces)
{
    Table table(Rows(6, "......."));
    // The stray piece and the oversized effect would both stretch a box measured from the
    // children, so the size checked below has to come from the grid.
    table.at({1, 1}).moveTo({-500, -500});
    auto& effect = table.game.field.add<stage::Rect>(900, 900);
    table.game.insertUnderAllItems(effect);
    // Width is six steps of 29 plus one piece of 33, which is 207. Row 6 is centred 14.5 + 174 =
    // 188.5 below the top, and 16.5 more makes 205.
    EXPECT_EQ(table.game.field.bounds()->size(), (stage::Vec{207, 205}));
    EXPECT_EQ(table.game.field.bounds()->centre(), stage::Vec{});
    // Index 42 means 42 children lie beneath the effect, one for each cell of the 7 by 6 grid.
    EXPECT_EQ(effect.parent()->indexOf(effect), 42u);
}

TEST(View, ASheetPiecePlaysTheSequencesItIsGiven)
{
    headless::Host host;
    host.files.replaced["ice.png"] = stage::encodePng(stage::Bitmap(6, 4));
    Params params = paramsFor({"1c"});
    // A sheet of 3 by 2 has six frames, which is why the sequence below can finish at 6.
    params.noComboItems[0].look.sheet = Sheet{"ice.png", 3, 2};
    Game game(host.stage.root(), host.console, params);
    game.start();
    for (const auto& item : game.getAllItems()) {
        item->setAnimation({.name = "split", .start = 3});
        // The second "split" replaces the first, so playing starts at frame 2 and not 3. The
        // unknown name that follows must leave the piece at frame 1.
        item->setAnimation({.name = "split", .start = 2, .finish = 6, .time = 400ms});
        item->playAnimation("unknown");
    }

    Item& ice = *game.getItem(1, 1);
    const auto frame = [&] { return ice.children<stage::Sprite>().at(0)->frame(); };
    EXPECT_EQ(ice.width(), 33);
    EXPECT_EQ(frame(), 1);
    ice.playAnimation("split");
    EXPECT_EQ(frame(), 2);
    // One second is well beyond the 400 ms of the sequence, so this also shows that it stops on
    // its last frame and does not start over.
    host.wait(1s);
    EXPECT_EQ(frame(), 6);
}

} // namespace
} // namespace match3::test
