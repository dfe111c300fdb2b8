#include "game/enemies/front_sensor.h"

#include "engine/contact/trigger.h"

namespace redoubt {

void FrontSensor::OnFrame() {
  std::erase_if(mObstacle,
                [](const Object* target) { return target == nullptr || !target->activeInScene(); });
  Report();
}

void FrontSensor::OnEnter(Trigger& other) {
  if (IsTarget(other)) mObstacle.emplace_back(&other.object());
}

// Without asking IsTarget: a wall may have changed its kind while it was inside.
void FrontSensor::OnExit(Trigger& other) { std::erase(mObstacle, &other.object()); }

}  // namespace redoubt
