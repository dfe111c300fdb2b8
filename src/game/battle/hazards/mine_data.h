#pragma once

#include <vector>

#include "game/battle/short_lived.h"
#include "game/framework/directions.h"

namespace redoubt {

// The damage record of a piece of a mine's explosion: its blast or a length of flame.
class MineData final : public ShortLived {
 public:
  DirCode mDir = DirCode::Down;  // The arm that it belongs to.
  float mDamage = 0;
  std::vector<Ref<Object>> mTank;  // The enemy tanks inside.

  // Puts out the tanks that burn in it, and returns to the pool.
  void MyDestory() override;

 private:
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;
};

}  // namespace redoubt
