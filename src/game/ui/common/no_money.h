#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Text;

// The words of the not-enough-coins notice. They hide the notice, their parent, after a while.
class NoMoney final : public Component {
 public:
  void HideNoMoney();

 private:
  void OnEnable() override;
  // In real time, for the revive screen stops game time.
  Routine HideLater();

  Ref<Text> noMoneyText;
};

}  // namespace redoubt
