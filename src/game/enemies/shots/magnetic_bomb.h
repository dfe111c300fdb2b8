#pragma once

#include <string_view>

#include "game/enemies/shots/thrown_shot.h"
#include "game/enemies/shots/timed_hazard.h"

namespace redoubt {

inline constexpr std::string_view kMagneticBlastClip = "BOSS磁暴炸弹爆炸瞬间";

// A magnetic bomb in flight. It becomes a blast, and the blast a trap.
class AmyLaserBallMove : public ThrownShot {
 public:
  Ref<Object> mMark;  // A child that lies on the ground where the bomb will burst.

  AmyLaserBallMove() { mSpeed = 800; }
  void CreateBoom();

 private:
  void OnEnable() override;
  void OnFrame() override;
};

// The blast of a magnetic bomb.
class AmyBossLaserBoom : public TimedHazard {
 public:
  void CreateTrap();

 private:
  void Expire() override { CreateTrap(); }
};

// The trap that paralyses a tank. The player's tank uses it up.
class AmyBossLaserTrap : public TimedHazard {
 public:
  AmyBossLaserTrap() { mEndTime = 5; }

 private:
  void OnEnter(Trigger& other) override;
  Routine Spring();
};

}  // namespace redoubt
