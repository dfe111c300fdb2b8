#pragma once

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

// The kinds of enemy tank.
enum class AmyTankType {
  Ordinary,
  ReAttack,  // Turns on whoever hits it.
  Jump,
  ThreeShot,
  Missile,
  Shield,
  ReboundShield,  // Its raised shield answers a hit with a ring of shots.
  Flail,          // All of its trick is in its template.
  Laser,
};

// The state of an enemy tank's shield.
enum class AmyWudi { None, Shield, Rebound };

// An enemy tank's record: hit points, kind and shield, and its death.
class AmyTanksData : public Component {
 public:
  static constexpr float kFirstShieldDelay = 4;

  float mHp = 1;
  float mMaxHp = 1;
  float mDamage = 1;
  int mAddMoney = 1;  // The value of each coin it drops.
  AmyTankType tankType = AmyTankType::Ordinary;
  float wudiTime = kFirstShieldDelay;  // Until the shield next goes up or down.
  AmyWudi isWudi = AmyWudi::None;
  Ref<Object> wudiObject;

  // A hit by a player-side bullet that flew along `dir`.
  void BePlayerAtt(float damage, DirCode dir);
  // Raises the shield, or drops it.
  void OnRemoveWudi();
  void MyDestory();

 private:
  void OnDisable() override;
  void OnFrame() override;
  void SetShield(AmyWudi state, float seconds);
};

}  // namespace redoubt
