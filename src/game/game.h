#pragma once

#include <string>

#include "engine/engine.h"

namespace redoubt {

// What an engine is made with to run this game.
EngineRules GameRules();

// Opens the first scene. Only tests and tools begin anywhere but at the logo.
void StartGame(const std::string& scene = "LogoScene");

}  // namespace redoubt
