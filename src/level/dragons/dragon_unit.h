/// One dragon: its sprite and acts, its health, and its wandering flight.
#pragma once

#include "art/registry.h"
#include "level/setup.h"

namespace level {

/// Named as the dragons' sheets (assets/dragons) name their sequences: "Atack_1", "Flyght", "Mimika_1" and the rest.
enum class Act { Flyght, Mimika, Atack, Angry };

/// It starts with its kind's figures from the art registry; the level then sets its hit points, speed and wait.
class DragonUnit : public Placeable<DragonUnit, Group> {
public:
    DragonUnit(const Screen& screen, Stage& stage, art::ArtRegistry& game_art, DragonKind kind, const Wave& wave);

    const DragonKind _type;
    /// The element that it is weak to.
    const Element vul;
    const int lvl;
    double _hp_max;
    double _hp;
    /// In moves.
    const int atk_reload_max;
    int atk_reload;
    /// The wait between an attack falling due and the fireball.
    Millis _reload_max;
    Millis _reload;
    /// The square of the radius within which a touch hits it, before scaling.
    const double _col_rr;
    /// What it shows when it is hit.
    const Act _painAct;
    /// Its speed for each frame, and the speed to which that eases.
    double _s;
    double _s_normal;

    /// A chain is being drawn, and would take so much.
    bool target = false;
    double potential_damage = 0;
    /// A hit is being shown.
    bool damaging = false;
    bool _dead = false;

    /// Just arrived, it cannot be hurt.
    bool fresh() const { return lived_ <= 50; }
    /// Beaten, though it may not show yet.
    bool _damageless() const { return _hp < 1; }
    double health() const { return std::max(0.0, _hp / _hp_max); }

    /// A dead dragon keeps the act it has.
    void setAct(Act act);
    bool spritePlaying() const { return _sprite_mc.isPlaying(); }
    void die();

    /// Draws a new point to fly to.
    void unitFlyAway();
    /// One frame of flight.
    void fly();
    void face(double direction);

private:
    friend class Dragons;

    std::string sequenceFor(Act act) const;
    void steer();
    bool holdsStill() const;

    const Screen& screen_;
    Sprite& _sprite_mc;
    Act _act = Act::Flyght;
    Vec destination_;
    /// Its heading, in radians.
    std::optional<double> a_;
    int lived_ = 0;
    /// Its hint panel is open.
    bool hinting = false;
};

} // namespace level
