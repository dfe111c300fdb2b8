#pragma once

#include <memory>

#include "engine/host/platform.h"

namespace redoubt {

// The real machine: a window, sound, the clock and the disk. None, after one line in the log, when
// there is no display or no data folder.
std::unique_ptr<Platform> OpenSdlPlatform();

// Whether all progress is on the disk as the game ends. While it can't be saved, the player who
// closed the window is asked in a box whether to try again, say once they have made room, or to go
// without it. A game told to end by a signal asks nothing. Going without it is said in the log.
bool KeepProgress(SaveStore& saves);

}  // namespace redoubt
