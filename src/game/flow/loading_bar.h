#pragma once

#include "engine/widgets/slider.h"

namespace redoubt {

// The loading bar of the start screen, with a marker that runs along it.
class LoadingScript final : public Component {
 public:
  Ref<Slider> progress;
  Ref<Object> trunk;  // The marker.
  float value = 0;

  // From 0 to 1.
  void SetProgress(float fraction);
  void Reset() { SetProgress(0); }
};

}  // namespace redoubt
