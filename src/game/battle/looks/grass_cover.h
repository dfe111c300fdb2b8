#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// Fades a marker in above the grass as its tank disappears under it.
class GrassCover final : public Component {
 public:
  Ref<Object> marker;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;
  float CoveredShare() const;

  std::vector<Ref<Object>> patches_;  // Those that the tank touches.
};

// Makes its object's picture a copy of whichever child of `poses` is shown.
class Ghost final : public Component {
 public:
  Ref<Object> poses;

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace redoubt
