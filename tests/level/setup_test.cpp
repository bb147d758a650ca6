/*
 * Checks how a house's text columns become a level's setup, tasks and dragon waves. Each test puts
 * altered rows into a game rig, loads the first house's stats through the shell and reads the
 * setup from the shell's data. Rows must therefore be in place before `firstSetup` is called.
 */
#include "level/board/board_params.h"
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

level::LevelSetup firstSetup(FireLevel& game)
{
    game.shell().load_house_stats(HouseId{});
    return level::readSetup(game.shell().data_obj, HouseId{});
}

TEST(Setup, EachPartsCountsMakeItsTask)
{
    struct Case {
        std::string fire, water, others;
        std::vector<std::pair<int, int>> tasks;
    };
    // Counts are split at underscores and paired by position, one task per part. Empty pieces are
    // dropped before pairing: "_7_8" and "1_2_" give 7 with 1 and 8 with 2, and "10_" makes a
    // single task.
    for (const auto& [fire, water, others, tasks] :
         {Case{"10_5_3", "0_2_4", "0_0_0", {{10, 0}, {5, 2}, {3, 4}}}, Case{"10_", "1_", "0_", {{10, 1}}},
          Case{"_7_8", "1_2_", "0_0", {{7, 1}, {8, 2}}}}) {
        FireLevel game({{"fire_elm_val", fire},
                        {"water_elm_val", water},
                        {"crystal_elm_val", others},
                        {"green_elm_val", others},
                        {"sun_elm_val", others}});
        std::vector<std::pair<int, int>> read;
        // `at` demands an entry for an element even when its count is 0, as for water in the first
        // part.
        for (const match3::Task& task : level::boardParams(firstSetup(game)).tasks)
            read.emplace_back(task.items.at("fire"), task.items.at("water"));
        EXPECT_EQ(read, tasks) << fire;
    }
}

TEST(Setup, ARefreshedTableChangesTheMovesButNeverTheNeeds)
{
    FireLevel game;
    const std::string shipped = game.files.read("data/houses.tsv");
    game.setRows(1, {{"fire_elm_val", "9_9"}, {"max_moves", "7"}});
    game.shell().data_obj.load_houses_str(game.files.read("data/houses.tsv"));
    // The file gets its shipped text back after the changed table was loaded, so the two now
    // disagree. The moves must come from the loaded table (7), the needs from the file: three
    // parts starting with 3, not two of 9.
    game.files.replaced["data/houses.tsv"] = shipped;

    const level::LevelSetup setup = firstSetup(game);
    EXPECT_EQ(setup.max_moves, 7);
    ASSERT_EQ(setup.Balance_arr.size(), 3u);
    EXPECT_EQ(setup.Balance_arr[0][Element::fire], 3);
}

TEST(Setup, AWaveIsDueAtItsExactMoveAndOnlyWithAKindToSend)
{
    // A wave is written as move;level. Nothing is due at move 4, between the waves at 3 and 10. Of
    // two waves at move 3 the first listed is expected, a bare "0" makes none, and a zero weight
    // leaves no dragon to send.
    for (const auto& [waves, weight, moves, lvl] : {std::tuple{"3;1_10;2", "1", 10, 2},
                                                    {"3;1_10;2", "1", 4, 0},
                                                    {"3;2_3;1", "1", 3, 2},
                                                    {"0", "1", 0, 0},
                                                    {"3;1", "0", 3, 0}}) {
        FireLevel game(Rows{{"dragon_on_turn", waves}, {"ice_dragon_prob", weight}});
        const level::LevelSetup setup = firstSetup(game);
        const level::Wave* wave = level::waveForMove(setup, moves);
        EXPECT_EQ(wave ? wave->lvl : 0, lvl) << waves << " at move " << moves;
    }
}

} // namespace
} // namespace support
