#pragma once

#include "engine/core/math.h"

namespace redoubt {

class Object;

// Drops a coin worth `value` at a local point of `parent`.
void DropCoin(Object* parent, Vec2 at, int value);

// Drops `count` such coins, each up to `spread` from `centre` along either axis.
void ScatterCoins(Object* parent, Vec2 centre, int count, int spread, int value);

}  // namespace redoubt
