#pragma once

#include <optional>
#include <unordered_map>

#include "playtest/autopilot/sight.h"

namespace redoubt {
class Mover;
}

namespace redoubt::pilot {

// Reads the battle into a Sight. It judges motion by comparing two glances, as a player does, so a
// new shot or a turn is only understood at the second.
class Eyes {
 public:
  // eyes.cpp
  void Glance(Sight& sight);
  static void Feel(Tank& tank);

 private:
  void SeeObstacles(Sight& sight);
  void SeeMover(const Mover& mover, Sight& sight);
  void SeeLooseThings(const Object& container, Sight& sight);
  // How a shape changes in a second; nothing if it is new.
  std::optional<Patch> Follow(const Object& object, const Patch& shape);

  // spotting_hazards.cpp
  void SeeHazardsOf(const Object& object, Sight& sight);
  void SeeWarningsBelow(const Object& object, Sight& sight);
  static void SeeMines(Sight& sight);

  std::unordered_map<const Object*, Patch> last_shapes_, shapes_;
  float interval_ = 0;  // Between the last two glances.
};

}  // namespace redoubt::pilot
