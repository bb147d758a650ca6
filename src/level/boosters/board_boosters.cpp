/*
 * Lets a booster hover over the board until a piece is picked for it, then takes pieces off the
 * board. While it waits, it dims on every frame the pieces that are not elements. Once a piece is
 * picked, begin() takes the board hold and stops the hovering, the magnet or the staff gathers its
 * pieces and plays its effects, and a timer calls collect(), which removes the pieces and ends the
 * hold. withdraw() is the other way out, with nothing collected.
 */
#include "level/boosters/board_boosters.h"

#include "level/level_scene.h"
#include "ui/booster_strip.h"

namespace level {
namespace {

constexpr Millis pullTime = 500ms;

} // namespace

M3Consumable::M3Consumable(LevelScene& level, Booster kind)
    : Group(level.stage()), Concern(level), hold_(level.board, Hold::booster)
{
    add<Image>(ui::boosterPicture(kind));
    at(stage().centre()).scaled(0.32 * scl);
    tween(700ms, Ease::outExpo).yTo(H / 2 - 70 * scl).rotateTo(3600).onDone([this] { shake(); });
    addCover();
    // On every frame, since a move that is still playing out can bring new obstacles.
    dimming_ = onFrame([this] { hideNoComboItems(); });
}

void M3Consumable::addCover()
{
    const Box sky = level_.hud.top_bg.contentBounds();
    cover_ = layers_.panels.add<Rect>(W, sky.height())
                 .filledWith({rgb(230, 230, 250), {0.2, 0.2, 0.2, 0.1}, {0.5, 0.65}, 0.05, 0.6})
                 .at(sky.centre());
    cover_->toBack();
    cover_->tween(200ms).fadeFrom(0);
}

void M3Consumable::shake()
{
    // It swings between 2 left and 4 up, and 2 right and 4 down, of where it hovers, until its
    // tweens are cancelled.
    const Vec top = position() - Vec{2, 4}, down = position() + Vec{2, 4};
    tween(400ms, Ease::inOutBack).moveTo(top).onDone([this, top, down] {
        tween(800ms, Ease::inOutBack).moveTo(down).then(800ms, Ease::inOutBack).moveTo(top).forever();
    });
}

void M3Consumable::hideNoComboItems()
{
    for (const auto& piece : level_.board.game.getAllItems())
        if (!piece->props().isElement())
            level_.pieceEffects.setDimmed(*piece, true);
}

void M3Consumable::showAllItems()
{
    // The dimming on every frame must stop first, or the next frame would dim the obstacles again.
    dimming_.cancel();
    level_.pieceEffects.anti_dissolve();
}

void M3Consumable::highlightItems(const match3::Items& pieces)
{
    for (const auto& piece : pieces)
        level_.pieceEffects.addEmitter(*piece).scaled(2);
}

void M3Consumable::withdraw()
{
    showAllItems();
    cover_->tween(200ms).fadeTo(0).thenRemove();
    tween(200ms).fadeTo(0).thenRemove();
}

// It must run before a booster starts its own tweens, since cancelTweens() would end those as
// well. The cover lies in another layer and can outlast the booster: the staff has collected after
// 700 ms, while its cover begins to fade at 2000 ms.
void M3Consumable::begin(const std::string& sound, Millis coverStays)
{
    shell_.sound_play(sound);
    hold_.take();
    cancelTweens();
    cover_->tween(200ms).delay(coverStays).fadeTo(0).thenRemove();
}

void M3Consumable::collect(const match3::Items& pieces)
{
    showAllItems();
    // The pieces go while the board is still held; the hold ends only after that.
    level_.board.game.removeItems(pieces, true);
    hold_.end();
}

void Magnet::attract(match3::Item& piece)
{
    begin("magnet_works", 600ms);
    match3::Items pieces = level_.board.game.getAllItems();
    std::erase_if(pieces, [&](const auto& other) { return other->props().type != piece.props().type; });
    highlightItems(pieces);
    for (const auto& taken : pieces)
        level_.pieceEffects.pull(*taken, position(), pullTime);

    tween(150ms, Ease::outExpo).delay(50ms).rotateBy(145);
    tween(200ms, Ease::inBounce).delay(150ms).scaleTo(0.45 * scl);
    // The wait equals the time of the pull, so the pieces are removed as they reach the magnet.
    // Its own turn and growth are over by then, at 200 and 350 ms.
    after(pullTime, [this, pieces] {
        collect(pieces);
        tween(200ms).fadeTo(0).scaleTo(0).thenRemove();
    });
}

void MagicStick::conjure(match3::Item& piece)
{
    begin("electric_staff", 2000ms);
    match3::Items pieces = getEnvironment(piece);
    // getEnvironment() leaves out the piece itself, at distance 0, so it is added here.
    pieces.push_back(piece);
    const Vec aim = level_.board.boardToScreen(piece);
    const double dx = x - aim.x;
    const double angle = dx > 10 ? -180 : dx < -10 ? 90 : 135;
    tween(100ms, Ease::outExpo).rotateBy(angle).onDone([this, pieces, aim] { strike(pieces, aim); });
}

match3::Items MagicStick::getEnvironment(const match3::Item& piece) const
{
    const match3::Game& game = level_.board.game;
    const match3::Cell centre = *game.cellOf(piece);
    match3::Items targets = game.getAllItems();
    std::erase_if(targets, [&](const auto& other) {
        const match3::Cell cell = *game.cellOf(*other);
        // The larger of the two offsets, so diagonal neighbours count as 1. From column 3, row 3,
        // the cell at 4, 2 is kept and the one at 5, 3 is dropped. A piece in a corner has at most
        // three neighbours.
        const int distance = std::max(std::abs(cell.col - centre.col), std::abs(cell.row - centre.row));
        return distance != 1 || other->props().type == "empty";
    });
    return targets;
}

void MagicStick::strike(const match3::Items& pieces, Vec aim)
{
    level_.effects.newLightning(*parent(), position() + Vec{0, 50}, aim, 500ms);
    toFront();
    highlightItems(pieces);
    // The marks must be set before collect() removes the pieces, since they decide how those
    // burst.
    for (const auto& piece : pieces)
        level_.pieceEffects.marks(*piece).bewitched = true;
    tween(200ms, Ease::inBounce).scaleTo(0.4 * scl).then(300ms).fadeTo(0).scaleTo(0);
    after(600ms, [this, pieces] {
        collect(pieces);
        // The booster goes last, because collect() still needs its hold and its dimming handle.
        remove();
    });
}

} // namespace level
