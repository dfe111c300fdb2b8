#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

// The damage record of a piece of a mine's explosion: its blast or a length of flame.
class MineData final : public Component {
 public:
  float mPlayTime = 0;
  DirCode mDir = DirCode::Down;  // The arm that it belongs to.
  float mPlayPro = 1;            // The lifetime.
  float mDamage = 0;
  std::vector<Ref<Object>> mTank;  // The enemy tanks inside.

  // Puts out the tanks that burn in it, and returns to the pool.
  void MyDestory();

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;
};

}  // namespace redoubt
