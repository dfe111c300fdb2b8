#pragma once

#include <cstdint>

#include "engine/core/generator.h"
#include "playtest/autopilot/controls.h"
#include "playtest/autopilot/dodging.h"
#include "playtest/autopilot/eyes.h"
#include "playtest/autopilot/planner.h"

namespace redoubt {

// Plays the battle that is open as a decent player would, with the direction, fire and mine buttons
// alone. It takes in the field a few times a second, and acts on that until the next glance.
//
//   Autopilot pilot;
//   game.RunUntil([&] { pilot.Play(); return Director().isWin; }, 600);
class Autopilot {
 public:
  explicit Autopilot(uint64_t seed = 1) : chance_(seed) {}

  // Call before each frame. It does nothing while there is nothing to steer.
  void Play();

 private:
  struct Action {
    pilot::Steering steering;
    bool fire = false;
  };

  void Think();
  void Replan();
  void NoteProgress();
  Action Decide();
  pilot::Steering Steer();
  pilot::Steering FollowRoute();
  pilot::Steering KeepShotSafe(pilot::Steering steering) const;
  // The longer nothing gets done, the more it dares.
  pilot::Risk AcceptedRisk() const;

  Generator chance_;
  pilot::Eyes eyes_;
  pilot::Sight sight_;
  pilot::RoadMap roads_;
  pilot::Plan plan_;
  pilot::Route route_;
  std::vector<int> bad_places_;  // Firing positions that gave no shot after all.
  pilot::Steering steering_;
  float glance_seconds_ = 0;
  int glances_ = 0;
  float enemy_hit_points_ = 0;
  float fruitless_seconds_ = 0;  // Since those last changed.
  float held_seconds_ = 0;       // For which the tank has pushed against something.
  float wriggle_seconds_ = 0;    // Left of driving at random to get free.
  float pause_seconds_ = 0;      // Left of standing still.
  float mine_seconds_ = 0;       // Until the next mine may be laid.
};

}  // namespace redoubt
