#pragma once

#include "game/battle/shots/shot.h"

namespace redoubt {

// The shell of the player's tank and its allies, and the fragment of a fire shell.
class NormalBullet : public StraightShot {
 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
};

// The crescent, which cuts through everything in its way.
class YueYaBullet : public StraightShot {
 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
