#pragma once

#include <string>

#include "engine/widgets/pointer_target.h"
#include "engine/widgets/text.h"

namespace redoubt {

// A line of ASCII text that takes what is typed, from a press on it until a press elsewhere.
class InputField final : public PointerTarget {
 public:
  std::string text;
  int limit = 12;
  Ref<Text> label;

  void OnPress(Vec2) override { focused_ = true; }

 private:
  void OnFrame() override;
  void OnDisable() override { focused_ = false; }

  bool focused_ = false;
};

}  // namespace redoubt
