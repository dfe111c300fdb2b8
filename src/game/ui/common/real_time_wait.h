#pragma once

#include "engine/scene/routine.h"

namespace redoubt {

// Waits so many seconds of real time, which goes on while game time stands: `co_await
// RealSeconds(2)`. Always until a later frame.
Routine RealSeconds(double seconds);

}  // namespace redoubt
