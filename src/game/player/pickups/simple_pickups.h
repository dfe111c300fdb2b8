#pragma once

#include "game/player/pickups/ability_parent.h"

namespace redoubt {

// A pick-up whose collection only makes a sound.
class SimplePickup : public AbilityParent {
 public:
  virtual void GetAbility();

 private:
  void OnFrame() override;
};

// A simple pick-up that remembers being collected until its next life.
class TimedPickup : public SimplePickup {
 public:
  Ref<Object> mSprite1;
  Ref<Object> mSprite2;
  bool mCanTimeSpeed = false;  // Collected.
  float mSpeedTime = 0;        // Seconds since then.

  void GetAbility() override;

 private:
  void OnEnable() override;
};

class DestructionAbility final : public TimedPickup {};
class FireBulletAbility final : public TimedPickup {};
class FireSkillAbility final : public TimedPickup {};
class FireSpeedAbility final : public TimedPickup {};
class MissileAbility final : public TimedPickup {};
class PassAbility final : public TimedPickup {};
class ShieldAbility final : public TimedPickup {};
class ThroughAbility final : public TimedPickup {};

// This one also winds the barrage clock of a tank that drives off it.
class BarrageAbility final : public TimedPickup {
 private:
  void OnDisable() override;
  void OnExit(Trigger& other) override;
};

class InfiniteFireAbility final : public SimplePickup {};
class RebornAbility final : public SimplePickup {};
class RecoveryHpSkillAbility final : public SimplePickup {};
class SuperBoomAbility final : public SimplePickup {};

}  // namespace redoubt
