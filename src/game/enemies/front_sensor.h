#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// The base of a roaming tank's front sensor: it keeps a list of the targets inside its trigger.
class FrontSensor : public Component {
 public:
  std::vector<Ref<Object>> mObstacle;

 protected:
  virtual bool IsTarget(const Trigger& other) const = 0;
  // Every frame, with only active objects on the list: tells the tank what is there.
  virtual void Report() = 0;

 private:
  void OnFrame() final;
  void OnEnter(Trigger& other) final;
  void OnExit(Trigger& other) final;
};

}  // namespace redoubt
