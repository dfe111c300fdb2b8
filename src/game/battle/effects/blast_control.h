#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A one-shot effect, which returns to its pool when its time is up. Most effects show at half size
// the first time that their object is used.
class BlastControl final : public Component {
 public:
  float mPlayTime = 0;
  float mPlayPro = 1;   // The lifetime.
  Ref<Object> mSprite;  // The body; a laser warning's spawner stretches it.

  void MyDestory();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace redoubt
