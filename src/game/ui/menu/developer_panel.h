#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class GoBtn;
class InputField;

// The developer panel: adds coins, starts any map, and clears what has been bought.
class GMPanel final : public Component {
 public:
  Ref<InputField> gold;
  Ref<InputField> stage;
  Ref<InputField> joysticValue;
  Ref<GoBtn> goBtn;

  void OnSetGold();
  void OnGoStage();
  void OnClearData();
  // These two only sound.
  void OnSetJoystic();
  void GotoURL();
  void Close() { object().SetActive(false); }

 private:
  void OnEnable() override;
};

}  // namespace redoubt
