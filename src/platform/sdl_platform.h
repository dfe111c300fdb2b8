#pragma once

#include <memory>

#include "engine/host/platform.h"

namespace redoubt {

// The real machine: a window, sound, the clock and the disk. None, after one line in the log, when
// there is no display or no data folder.
std::unique_ptr<Platform> OpenSdlPlatform();

}  // namespace redoubt
