#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A pooled blast or trap that stays where it was put until its time is up.
class TimedHazard : public Component {
 public:
  float mBlastTime = 0;
  float mEndTime = 0.5F;

  void MyDestory();

 protected:
  virtual void Expire() { MyDestory(); }

 private:
  void OnFrame() override;
  void OnDisable() override { mBlastTime = 0; }
};

}  // namespace redoubt
