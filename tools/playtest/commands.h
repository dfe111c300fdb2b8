#pragma once

#include "playtest/arguments.h"

namespace redoubt {

// The commands of playtest. Each returns whether all went well.
bool RunBench(Arguments& arguments);
bool RunShots(Arguments& arguments);
bool RunStages(Arguments& arguments);
bool RunMaps(Arguments& arguments);
bool RunMonkey(Arguments& arguments);
bool RunTaps(Arguments& arguments);

}  // namespace redoubt
