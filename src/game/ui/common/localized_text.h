#pragma once

#include <string>
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

// Keeps the Text of its object in the player's language. Without a key it leaves the text alone.
class LocalizedText final : public Component {
 public:
  std::string key;

 private:
  void OnEnable() override { Translate(); }
  void OnFrame() override;
  void Translate();

  LanguageId shown_ = LanguageId::NotChosen;
};

}  // namespace redoubt
