/// The level's dragons: they come in waves, one at a time, burn the house, are hit by chains and die.
#pragma once

#include "level/board/board.h"
#include "level/dragons/gauges.h"
#include "match3/events.h"

namespace level {

class Dragons : Concern {
public:
    /// Loads the art of the kinds that can come.
    explicit Dragons(LevelScene& level);

    /// The dragon on the screen, unless it is dying.
    DragonUnit* living() const { return dragon_ && !dragon_->_dead ? dragon_.get() : nullptr; }
    DragonUnit* getNearestDrake(Vec point) const;

    /// A chain was collected under the living dragon. Counts its attack down, and gives the damage dealt.
    double takeChain(const match3::Items& pieces);
    /// While its hint panel is open, a dragon flies at half its pace, and keeps to the part of the sky that the panel
    /// leaves free.
    void setHinting(DragonUnit& dragon, bool hinting) { dragon.hinting = hinting; }
    /// The level is decided: the dragon gives up.
    void retire();
    void step();

private:
    static constexpr Millis spawnWait = 300ms;

    void waveStep();
    void soundAlarm();
    void addDrake(const Wave& wave, DragonKind kind, Vec position);
    void dragonStep(DragonUnit& dragon);
    void aimAt(DragonUnit& dragon) const;
    void turnDeads();

    void awaitAttack(DragonUnit& dragon);
    void DragonAtack(DragonUnit& dragon);
    void spitFire(DragonUnit& dragon, Node& victim, Action strike);

    void DamageDrake(DragonUnit& dragon, const match3::Items& pieces);
    void flyPiece(match3::Item& piece, Vec aim, Millis delay, Millis time, bool withSuper);
    void suffer();

    /// From a hit's first piece until the shade has faded out again.
    BoardHold hit_;
    Ref<DragonUnit> dragon_;
    Ref<DragonGauges> gauges_;
    Millis untilSpawn_ = spawnWait;
};

} // namespace level
