#pragma once

namespace redoubt {

class Component;

// The map id of the stage being played.
int StageId();

// Clears the resume point, and reports the stage as failed.
void GiveUpRun();

// Activates the start scene, by a routine on `caller`.
void LeaveBattle(Component& caller, double wait_seconds = 0);

}  // namespace redoubt
