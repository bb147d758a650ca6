/*
 * Plays each chosen house many times, each run in a new game with its own dice, and prints the
 * results by house. `levels` checks the names and tables first, spreads the runs over
 * `inParallel`, and prints only when all are done, so the order of the output doesn't depend on
 * which run ends first. A run that can't be built or doesn't end throws instead of counting as a
 * loss.
 */
#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/parallel.h"

#include <fstream>
#include <span>

namespace playtest {
namespace {

using Resources = decltype(headless::MemoryFiles::replaced);

struct Attempt {
    bool won = false;
    level::LevelStats stats;
    int stars = 0, partsBurnt = 0;
};

std::vector<HouseId> housesNamed(const std::vector<std::string>& names)
{
    const std::vector<HouseId> all = allHouses();
    std::vector<HouseId> chosen;
    // The order given is kept, and a name given twice is played and printed twice.
    for (const std::string& name : names) {
        const auto house = std::ranges::find(all, name, &HouseId::text);
        if (house == all.end())
            throw std::runtime_error("there is no house " + name);
        chosen.push_back(*house);
    }
    return names.empty() ? all : chosen;
}

Resources tablesIn(const std::filesystem::path& folder)
{
    Resources tables;
    // An empty result replaces nothing, so the baked tables are used. Once a folder is given, both
    // files must be in it.
    if (folder.empty())
        return tables;
    for (const std::string name : {"houses.tsv", "prms.tsv"}) {
        std::ifstream file(folder / name);
        if (!file)
            throw std::runtime_error("cannot read " + (folder / name).string());
        tables["data/" + name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return tables;
}

Attempt attempt(HouseId house, std::uint64_t seed, const Resources& tables)
{
    // Or else every level would be dealt the same pieces.
    const std::uint64_t dice = seed * levelCount + house.levelNumber();
    // The same dice serve the game and the bot, so a run can be repeated from its house and seed.
    // With a `levelCount` of 80, seed 2 and level 5 give 165, and seed 3 starts beyond all of seed
    // 2's levels.
    LevelRig game({720, 1280}, dice);
    // Has to come before `enterLevel`, which builds the level from these tables.
    game.files.replaced = tables;
    game.enterLevel(house.levelNumber());
    if (!game.scene<level::LevelScene>())
        throw std::runtime_error(house.text() + " cannot be built: " + game.console.lines.back());

    const level::LevelState& state = game.level().state;
    // The limit is in game time, and the run also stops at `_moves()`, before the bot can act on
    // it.
    if (!Bot(game, dice).playUntil([&] { return state.decided() || state._moves(); }, 30min))
        throw std::runtime_error(fmt::format("{} with seed {} never ends", house.text(), seed));
    // Burnt parts are the rounds beyond those in the setup: 6 rounds where it lists 4 make 2.
    return {
        .won = state._win(),
        .stats = state.stats_obj,
        .stars = game.shell().login_obj_get_item_lvl(house.starsKey()),
        .partsBurnt = static_cast<int>(state.rounds.size() - game.level().setup.Balance_arr.size()),
    };
}

/// Moves left and stars are those of the wins.
void printMeans(HouseId house, std::span<const Attempt> attempts)
{
    double wins = 0, movesLeft = 0, stars = 0, burnt = 0;
    for (const Attempt& attempt : attempts) {
        wins += attempt.won;
        movesLeft += attempt.won ? attempt.stats.moves : 0;
        stars += attempt.stars;
        burnt += attempt.partsBurnt;
    }
    // Wins are raised to at least 1 as a divisor, so a house never won shows 0 moves left. Two
    // wins in four runs, with 3 and 6 moves left, give 0.50 and 4.5.
    fmt::print("{}\t{:.2f}\t{:.1f}\t{:.2f}\t{:.2f}\n", house.text(), wins / attempts.size(),
               movesLeft / std::max(wins, 1.0), stars / std::max(wins, 1.0), burnt / attempts.size());
}

void printEach(HouseId house, std::span<const Attempt> attempts)
{
    for (const auto& [won, stats, stars, partsBurnt] : attempts)
        fmt::print("{}\t{:d}\t{}\t{}\t{}\t{}\n", house.text(), won, stats.moves_done, stats.scores, stars, partsBurnt);
}

} // namespace

int levels(const LevelsOptions& options)
{
    const std::vector<HouseId> houses = housesNamed(options.only);
    const Resources tables = tablesIn(options.tables);
    const std::size_t runs = options.runs;
    // Each house has `runs` neighbouring places: with 100 runs and a first seed of 1, place 250 is
    // the third house with seed 51. Each call writes its own place in a vector that already has
    // its full size, so no lock is needed.
    std::vector<Attempt> attempts(houses.size() * runs);
    inParallel(attempts.size(),
               [&](std::size_t i) { attempts[i] = attempt(houses[i / runs], options.seed + i % runs, tables); });

    fmt::print("house\t{}\tstars\tparts_burnt\n", options.each ? "won\tmoves\tchain_points" : "win_rate\tmoves_left");
    for (std::size_t i = 0; i < houses.size(); ++i)
        (options.each ? printEach : printMeans)(houses[i], std::span(attempts).subspan(i * runs, runs));
    return 0;
}

} // namespace playtest
