#pragma once

#include "game/enemies/shots/aim.h"

namespace redoubt {

class Object;

// The bands that show where a laser is about to go. Each removes itself.

// Announces a laser bolt along `aim`.
void WarnOfBolt(Object* parent, const Aim& aim);
// Announces a column that runs beside `aim`, from `muzzle` off the aim's start.
void WarnOfAimedColumn(Object* parent, const Aim& aim, Vec2 muzzle);
// Announces a storm orb's column, and a laser tank's; `degrees` is the column's rotation.
void WarnOfOrbColumn(Object* parent, Vec2 origin, float degrees);
void WarnOfTankColumn(Object* parent, Vec2 origin, float degrees);

}  // namespace redoubt
