/*
 * Holds a running game to rules that no play may break, and throws at the first one broken.
 * checkFrame compares the game with what the watchdog remembers from earlier frames: the recorded
 * items, the current level, its wins at the start and the last time the player could act. It
 * therefore has to be called regularly, while the checks of the save and of the resting board need
 * the moments that the header names.
 */
#include "playtest/watchdog.h"

namespace playtest {
namespace {

/// Far more than the longest move takes to play out.
constexpr Millis longestMove = 30s;

} // namespace

void require(bool allIsWell, std::string_view fault)
{
    if (!allIsWell)
        throw std::runtime_error(std::string(fault));
}

void Watchdog::checkFrame()
{
    checkCounts();
    checkRecords();
    checkConsole();
    if (auto* level = game_.scene<level::LevelScene>())
        checkLevel(*level);
}

void Watchdog::checkSave() const
{
    const auto saved = decodeProfile(game_.files.read(document(game_.settings.options_save_fname)));
    require(saved.has_value(), "the save file is damaged");
    // With a full disk the file may lag behind the profile, but it must still decode.
    require(game_.files.diskFull || saved->items == game_.profile().items, "the save file lacks wins or stars");
}

void Watchdog::checkBoardAtRest() const
{
    level::LevelScene& level = game_.level();
    const match3::Game& board = level.board.game;
    require(level.board.visible(), "the board stays hidden");
    require(board.selection().empty(), "a chain stays drawn without a finger");
    require(board.field.descendants<Emitter>().empty(), "a cell goes on sparkling");
    // Compares the pieces on display with those the board knows, so one that was removed from the
    // board but not from the screen shows up as a surplus.
    require(board.field.descendants<match3::Item>().size() == board.getAllItems().size(), "a stray piece is left");
    // In houses 1 and 2 a piece may be invisible without that being an error.
    const bool mayBeMasked = level.setup.house.levelNumber() <= 2;
    for (const auto& piece : board.getAllItems()) {
        const std::string what = "a piece of " + piece->props().type;
        // The piece's own position and that of its cell must agree to within one unit on the
        // screen.
        const Vec astray = level.board.boardToScreen(*piece) - game_.cellToScreen(*board.cellOf(*piece));
        require(astray.length() < 1, what + " lies beside its cell");
        require(piece->visible || mayBeMasked, what + " stays invisible");
        require(piece->alpha == 1 || level.boosters.anyOut(), what + " stays dimmed");
        require(piece->xScale >= 1 && piece->xScale < 1.2, what + " has lost its size");
    }
}

void Watchdog::checkCounts() const
{
    const PlayerProfile& profile = game_.profile();
    require(profile.gold >= 0, "negative gold");
    require(profile.elix >= 0 && profile.elix_sec.value_or(0) >= 0, "negative elixir, or time to wait for it");
    require(std::ranges::min(profile.consumes) >= 0, "a negative number of boosters");
}

void Watchdog::checkRecords()
{
    // The sums and comparisons over all houses are needed only when an item has changed since the
    // last call.
    if (items_ == game_.profile().items)
        return;
    int stars = 0;
    for (const HouseId house : allHouses()) {
        require(recorded(house.winKey()) >= items_[house.winKey()], "a win of " + house.text() + " is lost");
        require(recorded(house.starsKey()) >= items_[house.starsKey()], "a star of " + house.text() + " is lost");
        // Applies only to houses that were already opened for gold: that mark must never change
        // again.
        require(items_[house.starLockKey()] != openedForGold || recorded(house.starLockKey()) == openedForGold,
                house.text() + " was opened for gold, and is locked again");
        stars += recorded(house.starsKey());
    }
    require(stars == recorded("stars_summery"), "the star total is not the sum of the houses' stars");
    // Updated only after every check has passed, as the basis for the next comparison.
    items_ = game_.profile().items;
}

/// An error of the engine while a level is built is caught by the game, and shows only here.
void Watchdog::checkConsole()
{
    // A level that cannot start is tolerated only if the line ends by saying that something has
    // not arrived.
    for (const std::string& line : game_.console.lines)
        require(line.find("cannot be started") == std::string::npos || line.ends_with("has not arrived"), line);
    // Cleared so that each line is judged once.
    game_.console.lines.clear();
}

void Watchdog::checkLevel(level::LevelScene& level)
{
    const level::LevelState& state = level.state;
    const HouseId house = level.setup.house;
    // A different scene object means a new level, so the win count and the clock start afresh.
    if (level_.get() != &level) {
        level_ = level;
        winsAtStart_ = recorded(house.winKey());
        lastAlive_ = game_.stage.now();
    }
    require(state.stats_obj.moves >= 0 && state.stats_obj.scores >= 0, "negative moves or score");
    require(!state._win() || !state._defeat(), "the level is both won and lost");
    // The win adds 0 or 1: a house entered with 2 wins must show 2 during play and 3 as soon as it
    // is won.
    require(recorded(house.winKey()) == winsAtStart_ + state._win(), "the level's win is not counted exactly once");
    if (state._win())
        require(recorded(house.starsKey()) >= level::starsFor(level.setup, state.stats_obj.scores),
                "fewer stars are recorded than the score earns");
    else if (state.decided() && !level.state.round())
        require(state.stats_obj.scores <= level::winningScore, "a finished house has lost");

    const bool partInHand = level.house.part() && level.house.part()->_draging;
    // Any of these gives the player something to do or ends the level. If none holds from second
    // 100 on, the check below throws at second 130.
    if (level.awaitsChain() || game_.partReady() || partInHand || level.windows.open() || state.decided())
        lastAlive_ = game_.stage.now();
    require(game_.stage.now() - lastAlive_ < longestMove, "dead end: no window is open, and the board takes no chain");
}

} // namespace playtest
