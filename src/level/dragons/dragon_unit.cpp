#include "level/dragons/dragon_unit.h"

#include <fmt/core.h>

namespace level {
namespace {

/// In radians for each frame.
constexpr double dragonTurnRate = 0.05;

Sprite& addSprite(Group& unit, art::ArtRegistry& game_art, DragonKind kind)
{
    const art::DragonSet& set = game_art.sets.at(kind);
    if (!set.image)
        game_art.loadData(kind);
    return unit.add<Sprite>(set.image, set.sequences).at(set.dx, set.dy).play("Flyght");
}

} // namespace

DragonUnit::DragonUnit(const Screen& screen, Stage& stage, art::ArtRegistry& game_art, DragonKind kind,
                       const Wave& wave)
    : Placeable(stage),
      _type(kind),
      lvl(wave.lvl),
      _hp_max(wave.hp),
      _hp(wave.hp),
      atk_reload_max(wave.attackTurns),
      atk_reload(wave.attackTurns),
      _col_r(game_art.sets.at(kind).col_r),
      screen_(screen),
      sprite_(addSprite(*this, game_art, kind))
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
    return sprite_.hasSequence(face) ? face : "Mimika_1";
}

void DragonUnit::setAct(Act act)
{
    if (_dead)
        return;
    act_ = act;
    if (const std::string name = sequenceFor(act); name != sprite_.sequence().name)
        sprite_.play(name);
}

void DragonUnit::die()
{
    setAct(Act::Angry);
    _dead = true;
}

void DragonUnit::unitFlyAway()
{
    Random& random = stage().random();
    // It keeps clear of its hint panel.
    const Vec sky = hinting ? Vec{screen_.W / 2.2, screen_.H / 4} : Vec{screen_.W, screen_.H / 2};
    for (int tries = 1; tries <= 10; ++tries) {
        destination_ = {random.unit() * sky.x, random.unit() * sky.y};
        if (act_ == Act::Flyght && random.chance(0.4))
            setAct(Act::Mimika);
        if ((destination_ - position()).length() >= 150 * screen_.scaleGraphics)
            return;
    }
}

/// As soon as it heads for its destination it picks another, which is what makes it wander.
void DragonUnit::steer()
{
    const Vec way = destination_ - position();
    if (way.length() < 4 * speed_)
        unitFlyAway();
    if (!heading_) {
        heading_ = way.angle();
    } else if (const double off = dAngleRadian(*heading_, way.angle()); std::abs(off) < dragonTurnRate) {
        heading_ = way.angle();
        unitFlyAway();
    } else {
        heading_ = dAngleRadian(*heading_, std::copysign(dragonTurnRate, off));
    }
}

bool DragonUnit::holdsStill() const
{
    return damaging || (target && 0 < x && x < screen_.W);
}

void DragonUnit::fly()
{
    steer();
    speed_ += (1.5 * screen_.scl - speed_) / 4;
    ++lived_;

    const double pace = speed_ / (holdsStill() ? 100 : 1) / (hinting ? 2 : 1);
    const Vec velocity = Vec{std::cos(*heading_), std::sin(*heading_)} * pace;
    if (act_ != Act::Atack) {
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
    xScale = direction < 0 ? yScale : -yScale;
}

} // namespace level
