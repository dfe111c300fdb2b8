#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A pooled object that returns to its pool when its time is up.
class ShortLived : public Component {
 public:
  float mPlayTime = 0;
  float mPlayPro = 1;  // The lifetime.

  virtual void MyDestory();

 protected:
  void OnDisable() override { mPlayTime = 0; }
  void OnFrame() override;
};

// What a broken block falls into.
class Debris final : public ShortLived {};

// The flash around a tank that has come through a portal.
class TranslateControl final : public ShortLived {
 private:
  void OnDisable() override;
};

}  // namespace redoubt
