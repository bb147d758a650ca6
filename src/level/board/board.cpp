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
    game.field.scaled(scl).at(W / 2, H - game.field.drawnHeight() / 2);
}

match3::Params Board::wiredParams()
{
    match3::Params params = boardParams(setup_);
    params.onItemEvent = [this](const auto& event) { onItemEvent(event); };
    params.onSuperItemEvent = [this](const auto& event) { onSuperItemEvent(event); };
    params.onCollectCombo = [this](const auto& event) { onCollectCombo(event.items); };
    params.onMixItems = [this](const auto&) { shell_.print("The board was shuffled"); };
    params.onScoreChange = [this](const auto& event) { onScoreChange(event.taskProgress); };
    params.onCompleteTask = [this](const auto&) { onCompleteTask(); };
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
    for (BoardHold* hold : std::exchange(holds_, {}))
        hold->taken_ = false;
}

bool Board::heldFor(Hold reason) const
{
    return std::ranges::any_of(holds_, [reason](const BoardHold* hold) { return hold->reason() == reason; });
}

void Board::hold(BoardHold& hold)
{
    if (!std::exchange(hold.taken_, true))
        holds_.push_back(&hold);
    clipAtTube();
    game.pause();
}

void Board::release(BoardHold& hold)
{
    hold.taken_ = false;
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
    const Box box = game.field.contentBounds();
    // The box begins with the row in which pieces enter.
    return Vec{box.centre().x, box.top} + Vec{cell.col - (boardColumns + 1) / 2.0, cell.row + 0.5} * (cellSize * scl);
}

bool Board::covers(Vec point) const
{
    const Vec size = Vec{boardColumns, boardRows} * (cellSize * scl);
    return Box::around((cellToScreen({1, 1}) + cellToScreen({boardColumns, boardRows})) / 2, size).contains(point);
}

bool Board::offersChainOf(Element element) const
{
    std::vector<Cell> cells;
    for (const auto& piece : game.getAllItems())
        if (piece->props().type == nameOf(element))
            cells.push_back(*game.cellOf(*piece));
    return std::ranges::any_of(cells, [&](Cell middle) {
        const auto near = [&](Cell c) {
            return std::abs(c.col - middle.col) <= 1 && std::abs(c.row - middle.row) <= 1;
        };
        return std::ranges::count_if(cells, near) >= 3;
    });
}

// Drawing a chain

void Board::onItemEvent(const match3::ItemEvent& event)
{
    using Name = match3::ItemEvent::Name;
    PieceEffects& pieces = level_.pieceEffects;
    switch (event.name) {
    case Name::move:
        if (event.phase == match3::ItemEvent::Phase::ended)
            pieces.transitionBeat(event.item);
        return;
    case Name::selected: return onSelected(event.item, event.index);
    case Name::unselected: return onUnselected(event.item, event.index);
    case Name::remove: return onRemove(event.item);
    case Name::damage: return pieces.damage(event.item);
    case Name::replaced: return pieces.replaced(event.item);
    case Name::inserted: return pieces.inserted(event.item);
    }
}

void Board::onSelected(Item& piece, int index)
{
    PieceEffects& pieces = level_.pieceEffects;
    pieces.addEmitter(piece, index > 1 ? game.selection().at(index - 2).get() : nullptr);
    pieces.transitionBeat(piece);
    if (!level_.boosters.anyOut())
        pieces.dissolve(piece.props().type);
    pieces.shiver(piece);
    playChainNote(index);
    level_.hint.removeDrakeHint();
    level_.tutorials.changeFingerTutor(0);
    level_.tutorials.changeElemsTutor(0);
    level_.boosters.onSelected(piece);
}

void Board::onUnselected(Item& piece, int index)
{
    PieceEffects& pieces = level_.pieceEffects;
    pieces.removeEmitter(piece);
    pieces.transitionBeat(piece);
    pieces.anti_shiver(&piece);
    if (index == 1)
        pieces.anti_dissolve();
    else
        playChainNote(index - 1);
    level_.tutorials.changeFingerTutor(1);
    level_.tutorials.changeElemsTutor(1);
}

void Board::playChainNote(int delta_elm)
{
    constexpr int highestNote = 10;
    shell_.sound_play(fmt::format("tap_chip_{}", std::min(delta_elm, highestNote)));
}

void Board::onSuperItemEvent(const match3::SuperItemEvent& event)
{
    PieceEffects& pieces = level_.pieceEffects;
    for (const auto& piece : event.items) {
        if (event.name == match3::SuperItemEvent::Name::activated)
            pieces.addEmitter(*piece);
        else if (!piece->props().exposed)
            pieces.removeEmitter(*piece);
        pieces.transitionBeat(*piece);
    }
}

// Collecting it

void Board::onCollectCombo(const match3::Items& pieces)
{
    level_.pieceEffects.anti_dissolve();
    level_.pieceEffects.anti_shiver();
    // Before the dragon's hit hides the pieces, which lifting a tutorial's masks would show again.
    level_.tutorials.pieceRemoved();

    LevelStats& stats = state_.stats_obj;
    stats.moves = std::max(0, stats.moves - 1);
    ++stats.moves_done;
    level_.hud.showMoves(stats.moves);

    Dragons& dragons = level_.dragons;
    level_.hud.score.addPoints(dragons.living() ? dragons.takeChain(pieces) : pieces.size() * setup_.points_for_element,
                               18);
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

void Board::onRemove(Item& piece)
{
    level_.tutorials.pieceRemoved();
    level_.pieceEffects.remove(piece);
    if (const auto thawed = frozenElement(piece.props().type)) {
        game.cancelItemDeletion(piece);
        game.replaceItem(piece, nameOf(*thawed));
    }
}

void Board::onScoreChange(const match3::TaskProgress& progress)
{
    state_.lastStep = LastStep::chain;
    for (const Element element : elements)
        state_.round()->progress[element] = progress.items.at(nameOf(element));
    level_.hud.goals.refresh_goals();
    level_.tutorials.scoreChanged();
}

void Board::onCompleteTask()
{
    level_.house.taskCompleted();
}

void Board::onGameEnd(match3::GameEndEvent::Name name)
{
    if (name == match3::GameEndEvent::Name::tasksPerformed)
        state_.tasksDone = true;
    else
        stuck_ = true;
    game.stop();
}

} // namespace level
