/*
 * Moves the house's parts between two groups, and reads its state from them: children of
 * `houseSlots_` are placed, those of `looseParts` are not. All parts start in their slots and fly
 * off. A completed task holds the board, and a loose part that is not burning appears at the
 * board's centre, to be grabbed, dragged and dropped. A drop near its slot places it, advances the
 * round and ends the hold; a miss sends it back. Fire makes a placed part loose again and queues
 * the round that earned it.
 */
#include "level/house/house.h"

#include "level/level_scene.h"

#include <fmt/core.h>

namespace level {
namespace {

// The layout's boxes are measured on a canvas of 1536 by 2048, and this is its middle.
constexpr Vec canvasCentre{768, 1024};

/// In `scl`: some houses stand lower on their canvas.
double raiseOf(int levelNumber)
{
    switch (levelNumber) {
    case 50:
    case 53: return 17;
    case 43:
    case 72:
    case 75: return 27;
    case 58:
    case 59: return 31;
    default: return HouseId::ofLevel(levelNumber).loc == Location::city ? 3 : 0;
    }
}

} // namespace

House::House(LevelScene& level)
    : Concern(level),
      partHold_(level.board, Hold::part),
      body_(addPicture("house.png")),
      grid_(addPicture("setka.png")),
      houseSlots_(layers_.house.add<Group>())
{
    body_.faded(0.72).greyscale = true;
    // Needs `body_` in place, since the slots are measured from its centre.
    buildParts();
    houseSlots_.tween(550ms, Ease::inQuad).fadeFrom(0).onDone([this] { scatterParts(); });
}

double House::raise() const
{
    return raiseOf(setup_.house.levelNumber()) * scl;
}

Image& House::addPicture(const std::string& name)
{
    const Image& tube = level_.hud.center_tube;
    Image& picture = layers_.house.add<Image>(setup_.house.picture(name)).scaled(scale);
    const double ground = tube.y - tube.drawnHeight() / 2 - raise();
    // The centre lies 1/3.5 of the height above the ground line, not half: a picture 700 high has
    // its centre 200 above the line and its foot 150 below.
    return picture.at(W / 2, ground - picture.drawnHeight() / 3.5);
}

void House::buildParts()
{
    const HouseId house = setup_.house;
    const std::vector<Box> layout = parseLayout(shell_.platform.files.read(house.resource("xy.txt")));
    const auto sheet = level_.game_art.houseParts(house);
    // One id picks a part's box, frame and outline, so lists of different lengths would pair the
    // wrong ones. Better to throw before play starts.
    if (layout.size() != sheet->layout.frames.size() || layout.size() != setup_.Balance_arr.size())
        throw LevelError(fmt::format("house {}: {} parts in xy.txt, {} in the sheet and {} in the table", house.text(),
                                     layout.size(), sheet->layout.frames.size(), setup_.Balance_arr.size()));
    int id = 0;
    for (const Box& box : layout) {
        // A box centred at x 868 is 100 right of the canvas's middle, so its slot is 100 * `scale`
        // right of the house's centre.
        const Vec slot = centre() + (box.centre() - canvasCentre) * scale;
        // Raises `id` before the part is built with it below, so the first box gets part01.png and
        // id 1.
        const FilePath outline = house.resource(fmt::format("parts/part{:02}.png", ++id));
        HousePart& part = houseSlots_.add<HousePart>(sheet, id, slot, outline).at(slot).scaled(scale);
        if (shell_.options_cheats)
            part.lightGlow();
        parts_.push_back(&part);
    }
}

void House::scatterParts()
{
    shell_.sound_play("pulling_circuits");
    // Ends because each insert takes a child out of `houseSlots_`, which lowers the count. The
    // random pick sets the order of leaving: the tenth starts after 100 ms and flies for 800.
    for (int k = 1; placedCount() > 0; ++k) {
        Node& part = houseSlots_.child(random_.between(0, placedCount() - 1));
        layers_.looseParts.insert(part);
        // Straight away from the screen's centre. A full width and height, split by the angle,
        // carries the part's centre off the screen in whatever direction it goes.
        const double away = (part.position() - shell_.stage.centre()).angle();
        part.tween(600ms + k * 20ms, Ease::outQuad)
            .delay(k * 10ms)
            .moveBy({std::cos(away) * W, std::sin(away) * H})
            .onDone([&part] { part.alpha = 0; });
    }
}

void House::step()
{
    // Runs before the birth below, so a part whose fire ends in this frame can already be chosen.
    for (HousePart* part : parts_)
        if (part->burning())
            part->burn(level_.hud.center_tube.y);
    if (birthDue_)
        earnPart();
}

// Birth

void House::taskCompleted()
{
    partHold_.take();
    level_.after(500ms, [this] {
        level_.overlays.Freeze_m3();
        earnPart();
    });
}

void House::earnPart()
{
    // Stays due while there is no loose part, or all of them burn; `step` then tries again each
    // frame.
    birthDue_ = !bornPart();
}

bool House::bornPart()
{
    std::vector<HousePart*> candidates = layers_.looseParts.children<HousePart>();
    std::erase_if(candidates, [](const HousePart* part) { return part->burning(); });
    if (candidates.empty())
        return false;

    HousePart& part = *random_.pick(candidates);
    part_ = part;
    // Remembered so that `burnPart` can queue this very round again.
    part.born = state_.parts_round;
    // The part may still be flying off from the start; that tween would carry it away and hide it
    // at its end.
    part.cancelTweens();
    part.at(level_.board.centre()).scaled(widthScale * 0.1).faded(0).toFront();
    part.lightGlow();
    shell_.sound_play("part_born");
    shell_.show_msg(fmt::format("Born part number: {}", part.born));
    gatherGoals();
    // As long as the goals' glitter needs to arrive, so the fire starts when it lands.
    part.after(550ms, [this, &part] { kindle(part); });
    return true;
}

/// The goals burst, and their glitter flies to where the part will be.
void House::gatherGoals()
{
    for (const GoalIcon* icon : level_.hud.goals.goal_elems()) {
        level_.effects.addGfx(icon->position(), nameOf(icon->_type), scl * 0.15);
        Emitter& glitter = level_.effects.addGlitter(layers_.fxLayer, icon->position());
        glitter.tween(550ms, Ease::inQuad).moveTo(part_->position()).then(500ms, Ease::inQuad).fadeTo(0).thenRemove();
    }
    level_.hud.goals.clear();
}

void House::kindle(HousePart& part)
{
    // Below and to the right of the small part's centre, by half its picture.
    const Vec corner = Vec{part.body.width() * part.xScale, part.body.height() * part.yScale} / 2;
    part.emi = addEmitter(layers_.sparkLayer, part.position() + corner, "explosion").scaled(scl);
    part.emi->tween(500ms, Ease::inQuad).fadeFrom(0);
    // Waits for the fire to fade in. The part is full-sized 550 + 500 + 500 ms after its birth.
    part.tween(500ms, Ease::inQuad).delay(500ms).fadeTo(1).scaleTo(scale);
    level_.events.partBorn(part);
    level_.effects.throwStars(part.position());
}

// Dragging

HousePart* House::getNearestItem(Vec point) const
{
    // The alpha keeps a finger from taking the part before it has all but faded in.
    const bool free = part_ && !part_->_draging && part_->alpha > 0.9;
    return free && hit_test_rec(*part_, part_->body.size * scale, point) ? part_.get() : nullptr;
}

void House::grab(HousePart& part)
{
    part._draging = true;
    // Stops a flight back to the board, or the end of the birth's growth, which would pull against
    // the finger.
    part.cancelTweens();
    part.tween(200ms, Ease::outQuad).fadeTo(1).scaleTo(0.9 * scale);
    part.fadeGlowTo(0);
    level_.events.partTaken();
}

void House::drag(HousePart& part, Vec finger)
{
    part.moveTo(finger - fingerFor({}));
    // The test comes before the decrement: from 30 down to 0 it skips 31 moves, and the next one
    // throws a star. The count carries over from one drag to the next.
    if (movesUntilSpark_-- >= 0)
        return;
    movesUntilSpark_ = 30;
    layers_.sparkLayer.addStar(part.position(), {.ttl = 10, .tty = 2 * scaleGraphics, .ttr = 4, .ttscale = 0.01});
    if (random_.chance(0.15))
        shell_.sound_play("pulling_circuits");
}

void House::drop(HousePart& part, Vec finger)
{
    const double snapReach = 26 * scaleGraphics;
    part.moveTo(finger - fingerFor({}));
    if ((part.position() - part.slot).length() < snapReach)
        placePart(part);
    else
        returnPart(part);
}

void House::returnPart(HousePart& part)
{
    part._draging = false;
    part.cancelTweens();
    part.tween(500ms + random_.unit() * 100ms, Ease::inQuad)
        .moveTo(level_.board.centre())
        .scaleTo(scale)
        .fadeTo(1)
        .onDone([this, &part] {
            // `grab` put the glow out, so it is lit again once the part has arrived.
            part.fadeGlowTo(1);
            level_.events.partReturned();
        });
}

void House::placePart(HousePart& part)
{
    part._draging = false;
    part_ = nullptr;
    // From here on the part counts as placed, and a dragon can burn it.
    houseSlots_.insert(part);
    part.cancelTweens();
    part.faded(1).tween(100ms, Ease::inQuad).moveTo(part.slot).scaleTo(scale);
    part.settle();
    shell_.sound_play("setting_circuits");
    level_.effects.throwStars(part.slot, 8, 0.02);

    // The round advances before the event, so that listeners find the new one; the hold ends last,
    // when they have all run.
    ++state_.parts_round;
    state_.lastStep = LastStep::placedPart;
    level_.events.partPlaced();
    partHold_.end();
}

// Fire

HousePart* House::getNearestItemToBurn(Vec point) const
{
    const std::vector<HousePart*> placed = houseSlots_.children<HousePart>();
    const auto nearest =
        std::ranges::min_element(placed, {}, [&](const HousePart* part) { return (part->slot - point).length(); });
    return nearest == placed.end() ? nullptr : *nearest;
}

void House::burnPart(HousePart& part)
{
    // A part that already caught fire has left `houseSlots_`, so a second flame does not queue its
    // round twice.
    if (state_.tasksDone || part.parent() != &houseSlots_)
        return;
    layers_.looseParts.insert(part);
    part.ignite();
    shell_.sound_play("dragons_fire");
    state_.part_burnt = true;
    level_.board.game.resetTask(state_.repeatRound(part.born));
}

void House::reveal()
{
    // The colours return once the picture is opaque, and then the grid and the placed parts fade
    // off it.
    body_.tween(600ms).fadeTo(1).onDone([this] {
        body_.greyscale = false;
        grid_.tween(600ms).fadeTo(0);
        houseSlots_.tween(600ms).fadeTo(0);
    });
}

} // namespace level
