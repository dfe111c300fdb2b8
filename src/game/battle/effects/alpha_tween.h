#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class SpriteView;

// Fades its object's sprite out or in over half a second.
class AlphaTween final : public Component {
 public:
  float frameTime = 0;  // The fade clock: half the sprite's alpha.
  Ref<SpriteView> sprite;
  bool change = true;  // Fading out.
  bool bend = false;   // The fade has ended.

  // Starts a fade out (true) or in (false) from its beginning.
  void Reset(bool bdir);

 private:
  void OnFrame() override;
};

}  // namespace redoubt
