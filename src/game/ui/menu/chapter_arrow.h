#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

// An arrow that turns the start screen to the next or the previous chapter.
class BarrierImage final : public PressTint {
 public:
  Ref<Image> mBarrierBtn;
  Ref<Object> mGoBtn;
  int mAddOrSub = 0;  // 0: the previous chapter.

  void Click();

 private:
  Image* TintedImage() const override { return mBarrierBtn; }
};

}  // namespace redoubt
