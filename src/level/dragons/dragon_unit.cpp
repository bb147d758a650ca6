/*
 * Moves one dragon through its wandering flight and picks the sequence that its sprite plays. On
 * each frame fly() lets steer() turn the heading toward the destination, eases the speed, moves
 * the dragon unless it attacks, and returns to the flying act when a sequence has ended.
 * unitFlyAway() supplies the destinations. The flags for being aimed at, hit or hinted are set
 * from outside and only slow or redirect the flight.
 */
#include "level/dragons/dragon_unit.h"

#include "level/rules.h"

#include <fmt/core.h>

namespace level {
namespace {

/// In radians for each frame.
constexpr double dragonTurnRate = 0.05;

Sprite& addSprite(Group& unit, art::ArtRegistry& game_art, DragonKind kind)
{
    // The reference is taken before the load and read after it, so loadData() has to fill this
    // same entry.
    const art::DragonSet& set = game_art.sets.at(kind);
    if (!set.image)
        game_art.loadData(kind);
    return unit.add<Sprite>(set.image, set.sequences).at(set.dx, set.dy).play("Flyght");
}

/// A name that no act has is taken for the angry face, which every kind's sheet holds.
Act actNamed(std::string_view name)
{
    using enum Act;
    for (const auto& [act, actName] : {std::pair{Flyght, "Flyght"}, {Mimika, "Mimika"}, {Atack, "Atack"}})
        if (name == actName)
            return act;
    return Angry;
}

} // namespace

DragonUnit::DragonUnit(const Screen& screen, Stage& stage, art::ArtRegistry& game_art, DragonKind kind,
                       const Wave& wave)
    : Placeable(stage),
      _type(kind),
      vul(weaknessOf(kind)),
      lvl(wave.lvl),
      _hp_max(game_art.sets.at(kind).hp),
      _hp(_hp_max),
      atk_reload_max(wave.attackTurns),
      atk_reload(wave.attackTurns),
      _reload_max(game_art.sets.at(kind).reload),
      _reload(_reload_max),
      _col_rr(std::pow(game_art.sets.at(kind).col_r, 2)),
      _painAct(actNamed(game_art.sets.at(kind).painAct)),
      _s(game_art.sets.at(kind).s),
      _s_normal(_s),
      screen_(screen),
      _sprite_mc(addSprite(*this, game_art, kind))
{
}

std::string DragonUnit::sequenceFor(Act act) const
{
    switch (act) {
    case Act::Flyght: return "Flyght";
    case Act::Atack: return "Atack_1";
    case Act::Angry: return "Angry";
    case Act::Mimika: break;
    }
    const std::string face = fmt::format("Mimika_{}", stage().random().between(1, 3));
    // A sheet need not hold all three faces; a drawn one that it lacks becomes the first.
    return _sprite_mc.hasSequence(face) ? face : "Mimika_1";
}

void DragonUnit::setAct(Act act)
{
    if (_dead)
        return;
    _act = act;
    // A sequence that is already playing is not started over.
    if (const std::string name = sequenceFor(act); name != _sprite_mc.sequence().name)
        _sprite_mc.play(name);
}

void DragonUnit::die()
{
    // The act comes first, since setAct() does nothing once _dead is set.
    setAct(Act::Angry);
    _dead = true;
}

void DragonUnit::unitFlyAway()
{
    Random& random = stage().random();
    // It keeps clear of its hint panel.
    const Vec sky = hinting ? Vec{screen_.W / 2.2, screen_.H / 4} : Vec{screen_.W, screen_.H / 2};
    // Up to ten points are drawn until one lies far enough away; if none does, the last one
    // stands.
    for (int tries = 1; tries <= 10; ++tries) {
        destination_ = {random.unit() * sky.x, random.unit() * sky.y};
        if (_act == Act::Flyght && random.chance(0.4))
            setAct(Act::Mimika);
        if ((destination_ - position()).length() >= 150 * screen_.scaleGraphics)
            return;
    }
}

/// As soon as it heads for its destination it picks another, which is what makes it wander.
void DragonUnit::steer()
{
    const Vec way = destination_ - position();
    if (way.length() < 4 * _s)
        unitFlyAway();
    if (!a_) {
        a_ = way.angle();
    } else if (const double off = dAngleRadian(*a_, way.angle()); std::abs(off) < dragonTurnRate) {
        a_ = way.angle();
        unitFlyAway();
    } else {
        // The turn is at most 0.05 radians a frame, so half a turn takes about 63 frames.
        a_ = dAngleRadian(*a_, std::copysign(dragonTurnRate, off));
    }
}

/// Aimed at, it first flies on until its tail is on the screen.
bool DragonUnit::holdsStill() const
{
    // The sign of xScale tells on which side the tail lies. At x = -50 with a width of 100, a
    // dragon facing left at scale 1 has its tail at 50, on the screen; facing right, at -150, it
    // flies on.
    const double behind = x + xScale * width();
    return damaging || (target && 0 < behind && behind < screen_.W);
}

void DragonUnit::fly()
{
    steer();
    // A quarter of the gap closes on each frame: from 8 toward 3, the speed goes to 6.75 and then
    // to about 5.81.
    _s += (_s_normal - _s) / 4;
    ++lived_;

    const double pace = _s / (holdsStill() ? 100 : 1) / (hinting ? 2 : 1);
    const Vec velocity = Vec{std::cos(*a_), std::sin(*a_)} * pace;
    // While it attacks it neither moves nor turns, so it keeps facing the victim.
    if (_act != Act::Atack) {
        if (!damaging && !target)
            face(velocity.x);
        moveTo(position() + velocity);
    }
    if (!spritePlaying())
        setAct(Act::Flyght);
}

/// It is drawn facing left.
void DragonUnit::face(double direction)
{
    // yScale keeps the size without a sign, so only the direction flips. A direction of 0 faces
    // right.
    xScale = direction < 0 ? yScale : -yScale;
}

} // namespace level
