#pragma once

#include "engine/system/screen.h"

namespace redoubt {

// Whether the screen is a phone's rather than a tablet's: narrower than 0.7 of its height.
inline bool IsTallScreen() { return Screen::Width() * 10 < Screen::Height() * 7; }

}  // namespace redoubt
