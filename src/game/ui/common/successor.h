#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Shows another object as its own is hidden: a stand-in that can make a graceful exit.
class Successor final : public Component {
 public:
  Ref<Object> next;

 private:
  void OnEnable() override { next->SetActive(false); }
  void OnDisable() override;
};

}  // namespace redoubt
