#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A pooled picture that returns to its pool when its time is up, and keeps the size it was given.
class ShortLived : public Component {
 public:
  float mPlayTime = 0;
  float mPlayPro = 1;  // The lifetime.

  void MyDestory();

 private:
  void OnFrame() override;
  void OnDisable() override { mPlayTime = 0; }
};

// What a broken block falls into.
class Debris final : public ShortLived {};

// The flash around a tank that has come through a portal.
class TranslateControl final : public ShortLived {};

}  // namespace redoubt
