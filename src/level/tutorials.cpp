/*
 * Shows pointing fingers for lessons the profile has not yet counted, and takes them down as the
 * player acts. The constructor and `start` put up those that can show at once; `step` then masks
 * the board, moves fingers that follow something, and waits for the robot's cue. A finger's
 * reference doubles as the state of its lesson: while it is set the lesson is running, and
 * `dismiss` tells its caller whether there was one to end.
 */
#include "level/tutorials.h"

#include "level/board/board_params.h"
#include "level/level_scene.h"

#include <utility>

namespace level {
namespace {

constexpr int chainLesson = 1, weaknessLesson = 2;
constexpr double largeFinger = 0.23 / 3.1, smallFinger = 0.18 / 3.1;
/// In degrees. An upright hand on the lowest row would be cut off by the edge of the screen.
constexpr double fromTheSide = -80;

std::string usesOf(Booster booster)
{
    return nameOf(booster) + "_showed";
}

} // namespace

Tutorials::Tutorials(LevelScene& level)
    : Concern(level), masks_(layers_.fxLayer.add<Group>()), taught_(boosterTaughtAt(setup_.house))
{
    if (setup_.house.levelNumber() == chainLesson && !seen("3elm_tutor"))
        addFingerTutor();
}

void Tutorials::start()
{
    // The robot's lesson waits in `step` until a part has burnt.
    if (taught_ && taught_ != Booster::robot)
        addConsumeTutor();
}

void Tutorials::step()
{
    maskBoard();
    followDragon();
    // The exchange must stay last: it runs only once a part has burnt, so earlier steps do not use
    // up the single showing.
    if (taught_ == Booster::robot && state_.part_burnt && !std::exchange(robot_tutor_shown_, true))
        addConsumeTutor();
    followBag();
}

/// A finger's position is that of its tip.
Group& Tutorials::addFinger(Vec tip, double size)
{
    Group& finger = layers_.fxLayer.add<Group>().at(tip).scaled(scl * size);
    finger.add<Image>("image/tutorial/finger.png").anchored(0.5, 0.05);
    return finger;
}

Group& Tutorials::addBobbingFinger(Vec tip)
{
    Group& finger = addFinger(tip, smallFinger);
    transitionUpDown(finger, 150ms, 3 * scl);
    return finger;
}

void Tutorials::fade(const Ref<Group>& finger, double alpha)
{
    if (!finger)
        return;
    // An earlier fade still running would pull the alpha towards its own target.
    finger->cancelTweens("fade");
    finger->tween(200ms, Ease::outQuad).fadeTo(alpha).tag("fade");
}

bool Tutorials::dismiss(const Ref<Group>& finger)
{
    if (!finger)
        return false;
    finger.remove();
    shell_.print("Tutor used and removed");
    return true;
}

// Chains

void Tutorials::addFingerTutor()
{
    const Vec first = level_.board.cellToScreen({3, 2}), last = level_.board.cellToScreen({5, 2});
    finger_tutor_ = addFinger(first, largeFinger);
    transitiontoto(*finger_tutor_, 1s, first, last);
}

void Tutorials::addElemsTutor()
{
    constexpr match3::Cell start{4, 3}, path[] = {{4, 4}, {5, 5}, {5, 6}, {3, 6}, {3, 5}};
    const Board& board = level_.board;
    elems_tutor_ = addFinger(board.cellToScreen(start), smallFinger).rotated(fromTheSide);
    // On the first pass the finger is already here; on each repeat this move brings it back from
    // the last cell, {3, 5}.
    Tween& trace = elems_tutor_->tween(350ms, Ease::outQuad).delay(350ms).moveTo(board.cellToScreen(start));
    for (const match3::Cell cell : path)
        trace.then(350ms, Ease::outQuad).moveTo(board.cellToScreen(cell));
    trace.forever();
}

void Tutorials::removeFingerTutor()
{
    // Pieces also go when no finger is up, and then nothing is counted.
    if (dismiss(finger_tutor_))
        shell_.login_obj_add_item_lvl("3elm_tutor");
}

void Tutorials::removeElemsTutor()
{
    if (dismiss(elems_tutor_))
        shell_.login_obj_add_item_lvl("drake_showed");
}

void Tutorials::pieceRemoved()
{
    removeFingerTutor();
    removeElemsTutor();
    liftMasks();
}

/// Leaves only the taught element to touch, as soon as the board is at rest and has a chain of it.
void Tutorials::maskBoard()
{
    const Board& board = level_.board;
    // A filled `masked_` means that the masks are already up, so calling this on every step adds
    // them once.
    if (!(finger_tutor_ || elems_tutor_) || !masked_.empty() || !board.game.ready() || !board.game.selection().empty())
        return;
    const Element kept = finger_tutor_ ? Element::green : Element::water;
    if (!board.game.offersChainOf(nameOf(kept)))
        return;
    for (const auto& piece : board.game.getAllItems())
        if (const std::string& type = piece->props().type; type != nameOf(kept) && type != "empty") {
            masks_.add<Rect>(cellSize * scl, cellSize * scl, black(0.7)).at(board.boardToScreen(*piece));
            level_.pieceEffects.setShown(*piece, false);
            // Kept so that `liftMasks` can show the effects of those pieces again; any that have
            // gone by then are skipped.
            masked_.push_back(piece);
        }
}

void Tutorials::liftMasks()
{
    masks_.clear();
    for (const auto& piece : std::exchange(masked_, {}))
        if (piece)
            level_.pieceEffects.setShown(*piece, true);
}

// Parts

void Tutorials::addPartTutor(const HousePart& part)
{
    if (seen("part_tutor"))
        return;
    // Counted when shown, not when followed, so `removePartTutor` has nothing to record.
    shell_.login_obj_add_item_lvl("part_tutor");
    const Vec start = level_.board.centre() + Vec{0, 5 * scl};
    part_tutor_ = addFinger(start, largeFinger);
    // It ends below the slot, since a dragged part floats above the finger.
    transitiontoto(*part_tutor_, 1s, start, part.slot + Vec{5, 10} * scl);
}

// Dragons

bool Tutorials::teachesWeakness() const
{
    return setup_.house.levelNumber() == weaknessLesson && !seen("drake_showed") && state_.parts_round < 2;
}

void Tutorials::addDrakeTutor()
{
    if (!teachesWeakness())
        return;
    // A dragon must be alive here.
    drake_tutor_ = addFinger(level_.dragons.living()->position(), smallFinger);
    // The picture bobs inside the group, because `followDragon` sets the group's own position.
    // Dividing by `smallFinger` undoes the group's scale: about 25.8 units inside it make 1.5 *
    // `scl` on the screen.
    transitionUpDown(drake_tutor_->child(0), 150ms, 1.5 / smallFinger);
}

void Tutorials::followDragon()
{
    if (const DragonUnit* dragon = level_.dragons.living(); dragon && drake_tutor_)
        drake_tutor_->moveTo(dragon->position());
}

void Tutorials::hintOpened()
{
    removeDrakeTutor();
    // The lesson is counted only when a piece is removed, so the hint may open again before that;
    // the second check prevents another finger.
    if (teachesWeakness() && !elems_tutor_)
        addElemsTutor();
}

// Boosters

void Tutorials::addConsumeTutor()
{
    // With none of the booster left, say on a replay, the finger would point at a slot that cannot be used.
    if (seen(usesOf(*taught_)) || shell_.login_obj.consumes[*taught_] == 0)
        return;
    level_.events.bagTaught();
    consume_tutor_ = addBobbingFinger(level_.hud.bagPosition());
}

/// The finger is on the booster while the bar shows, and on the bag while it does not.
void Tutorials::followBag()
{
    const bool open = level_.boosters.barShown();
    if (!consume_tutor_ || open == static_cast<bool>(consumables_tutor_))
        return;
    // The bag's finger is faded, not removed, since its reference keeps this method going and it
    // must return when the bar closes.
    changeConsumeTutor(open ? 0 : 1);
    if (open)
        addConsumablesTutor(level_.boosters.placeOf(*taught_));
    else
        removeConsumablesTutor();
}

void Tutorials::boosterUsed(Booster booster)
{
    shell_.login_obj_add_item_lvl(usesOf(booster));
    if (!consume_tutor_)
        return;
    // With the bag's finger gone, `followBag` stops; otherwise it would take down the finger added
    // below as soon as the bar was closed.
    removeConsumeTutor();
    removeConsumablesTutor();
    if (booster == Booster::robot)
        return;
    const match3::Cell target{4, booster == Booster::magnet ? 6 : 5};
    addConsumablesTutor(level_.board.cellToScreen(target));
    consumables_tutor_->rotation = fromTheSide;
}

void Tutorials::scoreChanged()
{
    // If the bar is still open in the robot's lesson, `followBag` puts this finger back on the
    // next step.
    removeConsumablesTutor();
    if (taught_ != Booster::robot)
        removeConsumeTutor();
}

} // namespace level
