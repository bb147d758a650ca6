/*
 * Shows what happens to pieces: glow, beat, dimming, shaking, bursts and thawing. Drawing a piece
 * starts effects that undrawing, collecting or removal must take back, so what was done to a piece
 * is remembered in its marks, kept by serial number until `remove` erases them. Effects that must
 * finish before the game goes on share a single board hold, freed by a timer. Tweens carry tags
 * such as "beat", "dim" and "shake", so that one effect can be cancelled without stopping the
 * others.
 */
#include "level/board/piece_effects.h"

#include "level/board/board_params.h"
#include "level/level_scene.h"

#include <utility>

namespace level {

PieceEffects::PieceEffects(LevelScene& level) : Concern(level), burst_(level.board, Hold::burst) {}

void PieceEffects::drawn(Item& piece, int index)
{
    // The index counts from 1 and the selection from 0, so the piece before the third is at 3 - 2
    // = 1. The first piece has none before it and gets no connection.
    addEmitter(piece, index > 1 ? level_.board.game.selection().at(index - 2).get() : nullptr);
    transitionBeat(piece);
    if (!level_.boosters.anyOut())
        dissolve(piece.props().type);
    shiver(piece);
}

void PieceEffects::undrawn(Item& piece, int index)
{
    removeEmitter(piece);
    transitionBeat(piece);
    // Only the obstacles that this piece set shaking come to rest. The dimming stays until the
    // first piece is undrawn, since the rest of the chain still needs it.
    anti_shiver(&piece);
    if (index == 1)
        anti_dissolve();
}

void PieceEffects::collected()
{
    anti_dissolve();
    anti_shiver();
}

void PieceEffects::pieceShown(const match3::ItemEvent& event)
{
    using Name = match3::ItemEvent::Name;
    switch (event.name) {
    case Name::move:
        // Only the end of a move gives a beat. Selection and removal are ignored here because they
        // have events of their own.
        if (event.phase == match3::ItemEvent::Phase::ended)
            transitionBeat(event.item);
        return;
    case Name::damage: return damage(event.item);
    case Name::replaced: return replaced(event.item);
    case Name::inserted: return inserted(event.item);
    case Name::selected:
    case Name::unselected:
    case Name::remove: return;
    }
}

void PieceEffects::superShown(const match3::SuperItemEvent& event)
{
    for (const auto& piece : event.items) {
        if (event.name == match3::SuperItemEvent::Name::activated)
            addEmitter(*piece);
        else if (!piece->props().exposed)
            removeEmitter(*piece);
        transitionBeat(*piece);
    }
}

void PieceEffects::transitionBeat(Item& piece)
{
    // The resting scale comes from the marks, not from the piece, which may be in the middle of
    // another beat. A super piece resting at 1.15 goes to 1.25, 0.95, 1.15, 1 and back to 1.15, in
    // 310 ms.
    const double rest = marks(piece).scaleB;
    piece.cancelTweens("beat");
    // clang-format off
    piece.tween(70ms, Ease::outInBounce).scaleTo(rest + 0.1)
         .then(60ms, Ease::outInBounce).scaleTo(rest - 0.2)
         .then(70ms, Ease::outInBounce).scaleTo(rest)
         .then(60ms, Ease::outInBounce).scaleTo(rest - 0.15)
         .then(50ms, Ease::outQuad).scaleTo(rest).tag("beat");
    // clang-format on
}

Group& PieceEffects::addEmitter(const Item& piece, const Item* previous)
{
    Ref<Group>& emit = marks(piece).emit;
    // A piece has one emitter at most. If it already glows, that one is returned as it is, and no
    // connection is added.
    if (emit)
        return *emit;
    emit = layers_.board.add<Group>().at(piece.position());
    shell::addEmitter(*emit, {}, "over");
    if (previous) {
        // The connection sits 0.7 of the way to the previous piece: for one 10 units to the right,
        // 7 units right, turned by 0 - 90 = -90 degrees.
        const Vec way = previous->position() - piece.position();
        shell::addEmitter(*emit, way * 0.7, "connection").rotated(toDegrees(way.angle()) - 90);
    }
    level_.board.game.insertUnderAllItems(*emit);
    return *emit;
}

void PieceEffects::removeEmitter(const Item& piece)
{
    marks(piece).emit.remove();
}

// The piece must already have its emitter, which is moved along with it. Being magnetized also
// keeps the piece from bursting in `remove`, unless it is bewitched.
void PieceEffects::pull(Item& piece, Vec aim, Millis time)
{
    PieceMarks& mark = marks(piece);
    mark.magnetized = true;
    // The tween works in the coordinates of the piece's parent, so the aim is converted first. The
    // emitter was placed at the piece's own position and can share the result.
    const Vec local = piece.parent()->contentToLocal(aim);
    piece.tween(time, Ease::inExpo).moveTo(local);
    mark.emit->tween(time, Ease::inExpo).moveTo(local);
}

void PieceEffects::dissolve(std::string_view keptType)
{
    for (const auto& piece : level_.board.game.getAllItems())
        if (piece->props().isElement() && piece->props().type != keptType)
            setDimmed(*piece, true);
}

void PieceEffects::anti_dissolve()
{
    for (const auto& piece : level_.board.game.getAllItems())
        setDimmed(*piece, false);
}

void PieceEffects::setDimmed(Item& piece, bool dimmed)
{
    // A piece already in the wanted state is left alone, so dimming again with each drawn piece
    // does not restart the fade.
    if (std::exchange(marks(piece).dimmed, dimmed) == dimmed)
        return;
    piece.cancelTweens("dim");
    piece.tween(200ms, Ease::outCubic).fadeTo(dimmed ? 0.4 : 1).tag("dim");
}

// Looks at the four cells that share a side, never the diagonals, and stays within rows and
// columns 1 to the board's size, which leaves out the entry row. The piece must be in a cell, as
// the result of `cellOf` is used unchecked.
std::vector<match3::Item*> PieceEffects::getDamageItemsAroundItem(const Item& piece) const
{
    const match3::Game& game = level_.board.game;
    std::vector<Item*> found;
    const match3::Cell cell = *game.cellOf(piece);
    for (const match3::Cell step : {match3::Cell{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
        const auto [col, row] = cell + step;
        if (col < 1 || col > boardColumns || row < 1 || row > boardRows)
            continue;
        if (Item* neighbour = game.getItem(col, row); neighbour && neighbour->props().isBreakable())
            found.push_back(neighbour);
    }
    return found;
}

void PieceEffects::shiver(const Item& cause)
{
    for (Item* obstacle : getDamageItemsAroundItem(cause)) {
        PieceMarks& mark = marks(*obstacle);
        // The first piece to shake an obstacle stays its cause. Starting again would also save a
        // position in mid-swing as the one to return to.
        if (mark._shaker)
            continue;
        mark._shaker = cause.serial();
        mark._init_pos = obstacle->position();
        const double x = obstacle->x;
        // The first leg covers 0.2 in 50 ms, from rest to the left. The endless swing then covers
        // 0.4 in each 100 ms, at the same speed. Both carry the tag, so either can be cancelled.
        obstacle->tween(50ms).xTo(x - 0.2).rotateTo(-1).tag("shake").onDone([obstacle, x] {
            obstacle->tween(100ms).xTo(x + 0.2).rotateTo(1).then(100ms).xTo(x - 0.2).rotateTo(-1).forever().tag(
                "shake");
        });
    }
}

// Without a cause, all shaking stops.
void PieceEffects::anti_shiver(const Item* cause)
{
    for (const auto& piece : level_.board.game.getAllItems()) {
        PieceMarks& mark = marks(*piece);
        if (!mark._shaker || (cause && mark._shaker != cause->serial()))
            continue;
        piece->cancelTweens("shake");
        // Cancelling leaves the piece wherever the swing had taken it, so position and angle are
        // put back. Clearing the shaker lets it shake again later.
        piece->at(mark._init_pos).rotated(0);
        mark._shaker.reset();
    }
}

void PieceEffects::remove(Item& piece)
{
    removeEmitter(piece);
    anti_shiver();
    const PieceMarks& mark = marks(piece);
    if (!piece.props().isElement())
        burstObstacle(piece);
    else if (mark.bewitched || (!mark.magnetized && !level_.dragons.living()))
        burstElement(piece);
    // This comes last, because `mark` refers to the entry being erased.
    marks_.erase(piece.serial());
}

void PieceEffects::burstElement(Item& piece)
{
    const std::string& type = piece.props().type;
    burst(piece, type, 500ms).setTimeScale(1.5).y -= 6 * scl;
    shell_.sound_play(type + "_match");
}

// A type not named here gets no burst, so it is not hidden and the board does not wait for it.
void PieceEffects::burstObstacle(Item& piece)
{
    const std::string& type = piece.props().type;
    if (type == "boot" || type == "fish") {
        burst(piece, "smell", 600ms).scaled(1).setTimeScale(1.7);
    } else if (type == "wood") {
        burst(piece, "wood", 600ms).scaled(1);
        shell_.sound_play("wood_break");
    } else if (type == "brick") {
        burst(piece, "brick", 600ms).scaled(1);
        shell_.sound_play(random_.chance(0.5) ? "stone_hit1" : "stone_hit2");
    }
}

// The piece is hidden at once and the sprite takes its place. The sprite removes itself after
// `time`, so the returned reference is for setting it up right away.
Sprite& PieceEffects::burst(Item& piece, const std::string& artName, Millis time)
{
    piece.visible = false;
    holdBoardFor(time);
    Sprite& sprite = level_.effects.addGfx(level_.board.boardToScreen(piece), artName, 0.2 * scl);
    sprite.after(time, [&sprite] { sprite.remove(); });
    return sprite;
}

void PieceEffects::holdBoardFor(Millis time)
{
    burst_.take();
    // The timer belongs to the level, since the piece may be gone by then. With bursts of 500 and
    // 600 ms begun together, the board is freed at 500 ms and the second `end` finds nothing to
    // free.
    level_.after(time, [this] { burst_.end(); });
}

void PieceEffects::damage(Item& piece)
{
    if (piece.props().type != "brick")
        return;
    piece.setAnimation({.name = "broken", .start = 2});
    piece.playAnimation("broken");
}

void PieceEffects::replaced(Item& piece)
{
    removeEmitter(piece);
    if (!frozenElement(piece.props().type)) {
        piece.visible = false;
        return;
    }
    holdBoardFor(400ms);
    shell_.sound_play("ice_break");
    piece.setAnimation({.name = "split", .start = 2, .finish = 6, .time = 400ms});
    piece.playAnimation("split");
    // All tweens go, whatever their tag, so that no beat works against the growth to 1.6. The
    // hold, the animation and the growth all last 400 ms.
    piece.cancelTweens();
    piece.tween(400ms, Ease::outBounce).scaleTo(1.6).onDone([&piece] { piece.visible = false; });
}

void PieceEffects::inserted(Item& piece)
{
    if (piece.props().isSuper) {
        // The size is stored as the resting scale, so later beats return to 1.15. The "beat" tag
        // lets such a beat cut the growth short.
        const double size = marks(piece).scaleB = 1.15;
        piece.scaled(0.5).tween(500ms, Ease::outBounce).scaleTo(size).tag("beat");
    } else {
        // It shows once the ice around it has broken.
        piece.hidden().after(300ms, [&piece] { piece.visible = true; });
    }
}

} // namespace level
