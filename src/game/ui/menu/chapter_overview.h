#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

class Text;

// Both chapters' pictures on a strip that is dragged sideways and snaps to one of them.
class BarrierScene final : public Component {
 public:
  bool mIsMove = false;
  float mClickPosX = 0;
  float mImageDownPosX = 0;
  float mImageMovePosX = 0;
  Ref<Object> mBarrier;  // The strip.
  Ref<Object> mBarrierImage1;
  Ref<Object> mBarrierImage2;
  int mBarrierNum = 0;  // The chapter in front.
  Ref<Text> mBarrierLayer;
  Ref<Text> mBarrierDescribe;

  void BarrierDown();
  void BarrierUp() { mIsMove = false; }
  // Puts chapter `n` in front.
  void Reset(int n);

 private:
  void OnFrame() override;
  void BringToFront(int chapter, float strip_x);
  void ScalePictures(float strip_x);
  void PlaceStrip();
};

// Closes the chapter overview.
class BarrierConfirmBtn final : public PressTint {
 public:
  Ref<Object> mBarrierBG;

  void Confirm();
};

}  // namespace redoubt
