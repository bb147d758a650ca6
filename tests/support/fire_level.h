/// A level whose every value the story sets, so that it owes nothing to the shipped balance.
#pragma once

#include "support/level_play.h"

#include <gtest/gtest.h>

namespace support {

inline const Chain topThree{{1, 1}, {2, 1}, {3, 1}};

/// The first house, of three parts, on a board where nothing but fire is dealt and needed.
struct FireLevel : LevelRig {
    explicit FireLevel(Rows rows = {}, const std::vector<std::string>& board = {})
    {
        rows.merge(boardRows(board));
        rows.merge(Rows{{"fire_elm_val", "3_3_3"}, {"fire_element%", "100"}, {"max_moves", "20"}});
        for (const Element element : elements)
            rows.merge(Rows{{nameOf(element) + "_elm_val", "0_0_0"}, {nameOf(element) + "_element%", "0"}});
        setRows(1, rows);
        skipTutorials();
        for (const auto& [name, value] : Rows{{"points_for_element", "100"},
                                              {"extra_move_points", "10"},
                                              {"dragon_damage_\u0445", "3"},
                                              {"dragon_lvl_1_hp", "3000"},
                                              {"dragon_lvl_1_attack_turns", "1"}})
            shell().data_obj.set(name, value);
    }

    void earnAndPlace()
    {
        playChain(topThree);
        placePart();
        frames(1);
        settle();
    }
    level::DragonUnit& dragon() { return *Ref(level().dragons.living()); }
    void waitForDragon()
    {
        ASSERT_TRUE(waitUntil([this] { return level().dragons.living() && !dragon().fresh(); }));
    }
};

inline Rows withDragon(const std::string& colour, Rows rows = {})
{
    rows.merge(Rows{{"dragon_on_turn", "0;1"}, {colour + "_dragon_prob", "1"}});
    return rows;
}

} // namespace support
