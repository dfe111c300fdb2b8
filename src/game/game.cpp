/*
 * Gives the engine the game's tag names and opens its scenes.
 */
#include "game/game.h"

#include "engine/scene/scenes.h"
#include "game/framework/tags.h"

namespace redoubt {

EngineRules GameRules() { return {kTagNames}; }

void StartGame(const std::string& scene) { Scenes::Open(scene); }

}  // namespace redoubt
