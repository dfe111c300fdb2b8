#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace redoubt {

// A chest with an animation player, which calls back the panel that owns it when it has opened.
class AwardBoxImage final : public Component {
 public:
  std::function<void()> listen;

  // The end of the opening animation.
  void OnAniEnd();

  void ShowClosed();  // "Idle" at speed 1.
  void Open();        // "OpenBox"
  void Hold();        // Speed 0.

 private:
  void Play(std::string_view state);
};

}  // namespace redoubt
