/// The effects. Each draws itself around the origin as it is at the time `t`.
#pragma once

#include "bake/effects/kit.h"

namespace bake::effects {

// Pieces and obstacles that leave the board.
void crystalBurst(Svg& svg, double t);
void fireBurst(Svg& svg, double t);
void leafBurst(Svg& svg, double t);
void sunBurst(Svg& svg, double t);
void waterBurst(Svg& svg, double t);
void iceBreak(Svg& svg, double t);
void woodBreak(Svg& svg, double t);
void brickBreak(Svg& svg, double t);
void stink(Svg& svg, double t);

// Fighting and building.
void superHit(Svg& svg, double t);
void fireball(Svg& svg, double t);
void crash(Svg& svg, double t);
void blast(Svg& svg, double t);
void vanishing(Svg& svg, double t);
void rebuilding(Svg& svg, double t);

// These loop: they are at 1 as they are at 0.
void robot(Svg& svg, double t);
void crystalCluster(Svg& svg, double t, double height, Color color);
void fairy(Svg& svg, double t, Color dress, Color hair);
void peepingEyes(Svg& svg, double t, Color color, double blinkAt);

} // namespace bake::effects
