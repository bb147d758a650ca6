/// What the tables say about one level, read and checked before anything is built.
#pragma once

#include "match3/cell.h"
#include "shell/params.h"

#include <map>

namespace level {

using namespace shell;

/// The level cannot be built. The text says what is wrong.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int boardColumns = boardWidth, boardRows = boardHeight;

/// How many pieces of each element.
using Needs = PerElement<int>;

enum class Medal { bronze, silver, gold };
inline constexpr std::array allMedals{Medal::bronze, Medal::silver, Medal::gold};
std::string nameOf(Medal medal);
/// The fraction of `maxScore` at which each is earned.
using Medals = PerNoun<Medal, double, allMedals.size()>;

struct KindWeight {
    DragonKind id;
    /// Its weight plus those of the kinds before it.
    double per;
};

struct Wave {
    /// The number of moves done at which it is due.
    int appear;
    int lvl;
    double hp;
    int attackTurns;
};

struct LevelSetup {
    HouseId house;
    int max_moves = 0;
    /// The score that fills the bar.
    double maxScore = 0;
    Medals medals{};
    /// One entry for each part of the house.
    std::vector<Needs> Balance_arr;

    /// Both by the board's name for a kind of piece.
    std::map<std::string, match3::Cells> start_elems_arr;
    std::map<std::string, double> shares;
    double junk = 0;

    /// Only those that can come.
    std::vector<KindWeight> dragonKinds;
    std::vector<Wave> waves;

    double points_for_element = 0;
    /// By how much a piece of a dragon's weakness hits harder.
    double weaknessFactor = 1;
    double extra_move_points = 0;
    int movesBuyLimit = 0, videoMovesLimit = 0;
    /// In moves.
    PerBooster<int> cooldowns{};
};

/// The house's column must have been loaded. Its needs always come from the shipped table, which matches the shipped
/// houses. With `cheats`, every part needs a single piece. Throws `LevelError`.
LevelSetup readSetup(ParamTable& data_obj, HouseId house, bool cheats = false);

/// From the text of a house's "xy.txt": each part's box on the house's canvas. Throws `LevelError`.
std::vector<Box> parseLayout(std::string_view text);

} // namespace level
