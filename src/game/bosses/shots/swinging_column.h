#pragma once

#include "game/enemies/shots/laser_column.h"

namespace redoubt {

// The column of bosses 2 and 5: it grows toward the lower left, then swings to straight down.
class AmyBoss2LaserColumn : public LaserColumn {
 public:
  static constexpr float kStartAngle = -45;

 private:
  static constexpr float mEndTime = 1.3F;

  void OnFrame() override;
};

}  // namespace redoubt
