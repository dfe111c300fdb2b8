#pragma once

#include "game/enemies/burning.h"

namespace redoubt {

class AmyTanksData;

// An enemy tank's hit box: turns contacts into damage, unless the shield is up.
class AmyBeAtt : public Burning {
 private:
  void OnEnter(Trigger& other) override;
  void Burn(float damage) override;

  AmyTanksData& Record() const;
  void TakeBullet(const Trigger& bullet);
  void Crush();
};

}  // namespace redoubt
