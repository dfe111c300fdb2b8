#pragma once

#include <SDL.h>

#include <optional>

#include "engine/host/input_event.h"

namespace redoubt {

// What one of SDL's events means to the game, if anything, in a window of this size.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels);

}  // namespace redoubt
