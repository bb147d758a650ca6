/*
 * Runs the match-3 engine for one level. Engine callbacks, wired during construction, go either
 * straight to the level's events or through the handlers here. Pausing is shared: taken holds sit
 * in one list, the engine pauses at each take and resumes only when a release empties that list,
 * and the mask over the entry row is set again at each of these changes. Closing and destruction
 * empty the list without resuming, so a hold that lives longer no longer reaches the board.
 */
#include "level/board/board.h"

#include "level/board/board_params.h"
#include "level/level_scene.h"

#include <fmt/core.h>

#include <utility>

namespace level {

using match3::Cell;
using match3::Item;

Board::Board(LevelScene& level) : Concern(level), game(layers_.board, shell_.platform.console, wiredParams())
{
    // Scaling comes first, so that half the drawn height puts the field's lower edge on the bottom
    // of the screen.
    game.field.scaled(scl).at(W / 2, H - game.field.drawnHeight() / 2);
}

// This runs while the board is still being constructed, so it may use only what the base class
// already holds. The lambdas keep references to this board and to the level's events, and both
// must last as long as the game can call them.
match3::Params Board::wiredParams()
{
    match3::Params params = boardParams(setup_);
    LevelEvents& events = level_.events;
    params.onItemEvent = [this](const auto& event) { onItemEvent(event); };
    params.onSuperItemEvent = [&events](const auto& event) { events.superShown(event); };
    params.onCollectCombo = [&events](const auto& event) { events.collected(event.items); };
    params.onMixItems = [this](const auto&) { shell_.print("The board was shuffled"); };
    params.onScoreChange = [&events](const auto& event) { events.progressed(event.taskProgress); };
    params.onCompleteTask = [&events](const auto&) { events.taskCompleted(); };
    params.onGameEnd = [this](const auto& event) { onGameEnd(event.name); };
    return params;
}

void Board::start()
{
    const Vec place = centre();
    game.start();
    game.field.moveTo(place);
    clipAtTube();
}

/// New pieces wait in a row above the board, where they must not show. Only a booster takes pieces up there.
void Board::clipAtTube()
{
    layers_.board.setMask("image/masks/bar_hh.png").y = heldFor(Hold::booster) ? -H : level_.hud.center_tube.y;
}

Board::~Board()
{
    detachHolds();
}

void Board::close()
{
    detachHolds();
    game.stop();
}

void Board::detachHolds()
{
    // The list is emptied before the flags are cleared. With `taken_` false, a later `end` or
    // destructor of the hold leaves the board alone.
    for (BoardHold* hold : std::exchange(holds_, {}))
        hold->taken_ = false;
}

bool Board::heldFor(Hold reason) const
{
    return std::ranges::any_of(holds_, [reason](const BoardHold* hold) { return hold->reason() == reason; });
}

void Board::hold(BoardHold& hold)
{
    // The flag keeps a hold from entering the list twice, so one erase is enough to free it. The
    // list must be up to date before `clipAtTube`, which searches it for a booster.
    if (!std::exchange(hold.taken_, true))
        holds_.push_back(&hold);
    clipAtTube();
    game.pause();
}

void Board::release(BoardHold& hold)
{
    hold.taken_ = false;
    // The hold leaves the list before the mask and the pause are decided. With a burst and a
    // booster both held, ending the booster brings the mask back to the tube, but the game resumes
    // only when the burst ends too.
    std::erase(holds_, &hold);
    clipAtTube();
    if (!held())
        game.resume();
}

void BoardHold::take()
{
    board_.hold(*this);
}

void BoardHold::end()
{
    if (taken_)
        board_.release(*this);
}

Vec Board::cellToScreen(Cell cell) const
{
    // Columns count from 1 around the middle, and dividing by 2.0 keeps the half cell of an even
    // width. Row 1 has its centre 1.5 cells below the top of the box: 1.5 * 29 = 43.5 before
    // scaling.
    const Box box = game.field.contentBounds();
    // The box begins with the row in which pieces enter.
    return Vec{box.centre().x, box.top} + Vec{cell.col - (boardColumns + 1) / 2.0, cell.row + 0.5} * (cellSize * scl);
}

bool Board::covers(Vec point) const
{
    const Vec size = Vec{boardColumns, boardRows} * (cellSize * scl);
    // The middle between the first and last cell centres is the middle of the playable cells, so
    // the entry row does not count as covered.
    return Box::around((cellToScreen({1, 1}) + cellToScreen({boardColumns, boardRows})) / 2, size).contains(point);
}

void Board::onItemEvent(const match3::ItemEvent& event)
{
    using Name = match3::ItemEvent::Name;
    LevelEvents& events = level_.events;
    switch (event.name) {
    case Name::selected: return events.drawn(event.item, event.index);
    case Name::unselected: return events.undrawn(event.item, event.index);
    case Name::remove: return events.removed(event.item);
    case Name::move:
    case Name::damage:
    case Name::replaced:
    case Name::inserted: return events.pieceShown(event);
    }
}

// Drawing a chain

void Board::noteDrawn(int index)
{
    playChainNote(index);
}

void Board::noteUndrawn(int index)
{
    // The note is that of the piece now last: undrawing the fifth plays note 4. Undrawing the
    // first leaves no chain, and so no sound.
    if (index != 1)
        playChainNote(index - 1);
}

void Board::playChainNote(int delta_elm)
{
    constexpr int highestNote = 10;
    // Longer chains repeat the highest note: the twelfth piece plays `tap_chip_10`.
    shell_.sound_play(fmt::format("tap_chip_{}", std::min(delta_elm, highestNote)));
}

// Collecting it

void Board::countMove(const match3::Items& pieces)
{
    state_.stats_obj.spendMove();
    level_.hud.showMoves(state_.stats_obj.moves);

    Dragons& dragons = level_.dragons;
    level_.addPoints(dragons.living() ? dragons.takeChain(pieces) : pieces.size() * setup_.points_for_element, 18);
    // Praise goes by the length of the drawn selection, while the points above go by the pieces
    // passed in.
    praise(static_cast<int>(game.selection().size()));
}

void Board::praise(int delta_elm)
{
    const std::string_view word = comboWord(delta_elm);
    if (word.empty())
        return;
    Effects& effects = level_.effects;
    effects.addMiniTxt(centre(), word, effects.warmColor(), 40 * scl, {.ttl = 38, .tty = -20, .ttscale = 0.014});
    effects.throwStars(centre());
}

void Board::thaw(Item& piece)
{
    if (const auto thawed = frozenElement(piece.props().type)) {
        // The deletion is called off first, so that the piece is still there to be replaced.
        game.cancelItemDeletion(piece);
        game.replaceItem(piece, nameOf(*thawed));
    }
}

void Board::recordProgress(const match3::TaskProgress& progress)
{
    state_.lastStep = LastStep::chain;
    for (const Element element : elements)
        state_.round()->progress[element] = progress.items.at(nameOf(element));
}

void Board::onGameEnd(match3::GameEndEvent::Name name)
{
    // Any end other than finished tasks counts as being stuck. Running out of moves is kept out of
    // reach by the huge limit in `boardParams`.
    if (name == match3::GameEndEvent::Name::tasksPerformed)
        state_.tasksDone = true;
    else
        stuck_ = true;
    game.stop();
}

} // namespace level
