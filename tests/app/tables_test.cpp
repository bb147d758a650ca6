/*
 * Reads each house's row through a launched shell and checks that its numbers agree with each
 * other, with the house's part layout and with a level that can be won. The checks in checkNeeds
 * and checkStars go back to the shell's data_obj for the raw text, so setupOf must have loaded the
 * same house before them. The second test looks across the houses instead, gathering dragons,
 * piece types and boards into sets.
 */
#include "level/rules.h"
#include "shell/helpers.h"
#include "support/game_rig.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace level;
using match3::Cell;

/// The cells into which pieces can fall or slide once every obstacle is broken.
match3::Cells refilledCells(const match3::Cells& gaps)
{
    // Goes from the top row down, so the row above is settled before fedFrom looks at it. With one
    // gap at column 3 of row 2, the cell below it is still fed from column 2 or 4. A row made of
    // gaps alone cuts off everything beneath it. Columns outside the board are not in the set, so
    // the edges need no test of their own.
    match3::Cells cells;
    for (int row = 1; row <= boardRows; ++row)
        for (int col = 1; col <= boardColumns; ++col) {
            const auto fedFrom = [&](int side) { return cells.contains({col + side, row - 1}); };
            if (!gaps.contains({col, row}) && (row == 1 || fedFrom(-1) || fedFrom(0) || fedFrom(1)))
                cells.insert({col, row});
        }
    return cells;
}

struct Tables : testing::Test, support::GameRig {
    Tables() { launch(); }

    /// Throws when a required row is missing or malformed.
    LevelSetup setupOf(HouseId house)
    {
        shell().load_house_stats(house);
        return readSetup(shell().data_obj, house);
    }

    void checkPieces(LevelSetup& setup)
    {
        double shares = 0;
        for (const auto& [type, share] : setup.shares)
            shares += share;
        EXPECT_NEAR(shares, 1, 1e-9);

        // The insertion fails when a cell is listed twice, whether under one type or under two.
        std::set<Cell> taken;
        for (const auto& [type, cells] : setup.start_elems_arr)
            for (const Cell cell : cells)
                EXPECT_TRUE(taken.insert(cell).second) << type << " at " << cell.col << ";" << cell.row;
        // Operator [] adds an empty entry when the board has no gaps, which is why the setup is
        // taken by non-const reference.
        const match3::Cells& gaps = setup.start_elems_arr["empty"];
        // Gaps and refilled cells don't overlap, so a smaller sum means a pocket that no piece can
        // reach.
        EXPECT_EQ(refilledCells(gaps).size() + gaps.size(), boardColumns * boardRows);

        for (const KindWeight& kind : setup.dragonKinds)
            EXPECT_GT(setup.shares[nameOf(weaknessOf(kind.id))], 0) << nameOf(kind.id);
    }

    void checkNeeds(LevelSetup& setup)
    {
        // Ends only this helper on a mismatch; the calling test still goes on to checkStars.
        ASSERT_EQ(setup.Balance_arr.size(), parseLayout(files.read(setup.house.resource("xy.txt"))).size());
        int pieces = 0;
        for (const Needs& needs : setup.Balance_arr) {
            const int ofPart = std::accumulate(needs.begin(), needs.end(), 0);
            EXPECT_GT(ofPart, 0);
            pieces += ofPart;
        }
        // Filling every need exactly must already score more than the winning score; an equal
        // score fails.
        EXPECT_GT(pieces * setup.points_for_element, winningScore);

        for (const Element element : elements) {
            // Rebuilds the table's own text from the parsed needs: 3, 0 and 5 for three parts give
            // "3_0_5", so a count lost or shifted in parsing shows up.
            std::string counts;
            for (const Needs& needs : setup.Balance_arr) {
                counts += (counts.empty() ? "" : "_") + std::to_string(needs[element]);
                EXPECT_TRUE(needs[element] == 0 || setup.shares[nameOf(element)] > 0) << nameOf(element);
            }
            EXPECT_EQ(shell().data_obj.text(nameOf(element) + "_elm_val", setup.house), counts);
        }
    }

    void checkStars(const LevelSetup& setup)
    {
        EXPECT_LT(setup.medals[Medal::bronze], setup.medals[Medal::silver]);
        EXPECT_LT(setup.medals[Medal::silver], setup.medals[Medal::gold]);
        const auto lock = toNumber(shell().data_obj.text("stars_to_play", setup.house).value_or(""));
        ASSERT_TRUE(lock);
        // Allows two stars for each earlier level: the first level may ask for none, the fifth for
        // at most 8.
        EXPECT_LE(*lock, 2 * (setup.house.levelNumber() - 1));
    }
};

TEST_F(Tables, EveryLevelIsCompleteAndCanBeWon)
{
    EXPECT_EQ(faultInPrms(files.read("data/prms.tsv")), std::nullopt);
    EXPECT_EQ(faultInHouses(files.read("data/houses.tsv")), std::nullopt);
    for (const HouseId house : allHouses()) {
        SCOPED_TRACE(house.text());
        LevelSetup setup = setupOf(house);
        checkPieces(setup);
        checkNeeds(setup);
        checkStars(setup);
    }
}

TEST_F(Tables, EveryDragonAndObstacleAppearsAndNoBoardComesTwice)
{
    constexpr int lastPlainBoard = 6;
    std::set<DragonKind> dragons;
    std::set<std::string> pieces;
    std::set<decltype(LevelSetup::start_elems_arr)> boards;
    for (const HouseId house : allHouses()) {
        const LevelSetup setup = setupOf(house);
        // A dragon listed for a level without waves doesn't count as appearing.
        for (const KindWeight& kind : setup.dragonKinds)
            if (!setup.waves.empty())
                dragons.insert(kind.id);
        for (const auto& [type, cells] : setup.start_elems_arr)
            pieces.insert(type);
        // The insertion comes first in the condition, so the early boards are recorded too: they
        // may repeat each other, but a later board may not repeat one of them.
        EXPECT_TRUE(boards.insert(setup.start_elems_arr).second || house.levelNumber() <= lastPlainBoard)
            << house.text();
    }
    EXPECT_EQ(dragons.size(), allDragonKinds.size());
    EXPECT_THAT(pieces, testing::IsSupersetOf({"empty", "wood", "brick"}));
    for (const Element element : elements)
        EXPECT_THAT(pieces, testing::IsSupersetOf({"freeze_" + nameOf(element), "super_" + nameOf(element)}));
}

} // namespace
