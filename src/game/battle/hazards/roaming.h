#pragma once

#include "engine/core/math.h"

namespace redoubt {

// How far from the middle of the field the centre of a spiked ball or a storm can be.
inline constexpr Vec2 kRoamingRange{864.5F, 1141};

}  // namespace redoubt
