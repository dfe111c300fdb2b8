#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

struct Sprite;

// Gives its object's picture the sprite that suits the chapter being played.
class ChapterLook final : public Component {
 public:
  std::vector<const Sprite*> sprites;  // One for each chapter.

 private:
  void OnEnable() override;
};

}  // namespace redoubt
