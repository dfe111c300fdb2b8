#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The flail tank's spiked ball on its chain. It swings and strikes only while its tank may move:
// under the enemy freeze it hangs still and harmless, and it goes on as its tank does.
class Flail final : public Component {
 public:
  Ref<Object> swing;  // Turns the chain and the ball; every trigger below it strikes.

 private:
  void OnEnable() override;
  void OnFrame() override;
  void Hold(bool held);

  bool held_ = false;
};

}  // namespace redoubt
