/*
 * Derives the strip's place and the pictures' sizes from the pointer while the strip is held. A
 * press records where pointer and strip were, and each frame adds the pointer's way since then.
 * After release the next frame jumps to the nearer rest position and makes that chapter the one in
 * front.
 */
#include "game/ui/menu/chapter_overview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "engine/content/schema.h"
#include "engine/system/input.h"
#include "engine/widgets/text.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

namespace {

// The strip's x with each chapter in front: at rest, and just after a reset.
constexpr std::array<float, 2> kRestX{227, -323};
// Each value is nearer to its own chapter's rest position than to the other's, so the snap on the
// next frame keeps the chapter.
constexpr std::array<float, 2> kResetX{218.2F, -381.8F};
constexpr float kPitch = kRestX[0] - kRestX[1];

// A picture shrinks to half its size as it moves one place away from the front.
Vec3 PictureScale(float distance) {
  // With kPitch 550, a distance of 0 gives scale 1, 275 gives 0.75, and 550 or more gives 0.5.
  const float scale = 1 - std::min(std::abs(distance), kPitch) / (2 * kPitch);
  return {scale, scale, 1};
}

}  // namespace

COMPONENT(BarrierScene) {
  FIELDS(mImageMovePosX, mBarrier, mBarrierImage1, mBarrierImage2, mBarrierLayer, mBarrierDescribe);
  HANDLERS(BarrierDown, BarrierUp);
}

void BarrierScene::BarrierDown() {
  mClickPosX = Input::Pointer().x;
  mImageDownPosX = mBarrier->position().x;
  mIsMove = true;
}

void BarrierScene::Reset(int n) {
  mIsMove = false;
  // Another number leaves the chapter as it is; the drag still ends.
  if (n == 0 || n == 1) BringToFront(n, kResetX[n]);
  PlaceStrip();
}

void BarrierScene::OnFrame() {
  if (mIsMove) {
    mImageMovePosX =
        std::clamp(mImageDownPosX + Input::Pointer().x - mClickPosX, kRestX[1], kRestX[0]);
    ScalePictures(mImageMovePosX);
  } else if (mImageMovePosX > kRestX[0] - kPitch / 2) {
    // The limit is 227 - 550 / 2 = -48: a strip let go at -40 returns to 227, one at -60 goes on
    // to -323.
    BringToFront(0, kRestX[0]);
  } else if (mImageMovePosX > kRestX[1] - kPitch / 2) {
    BringToFront(1, kRestX[1]);
  }
  PlaceStrip();
  mBarrierLayer->text = "章节长度:50";
  mBarrierDescribe->text =
      mBarrierNum == 0 ? "描述:这里是坦克厂基地。" : "描述：这里是军工厂基地。";
}

void BarrierScene::BringToFront(int chapter, float strip_x) {
  mBarrierNum = chapter;
  mImageMovePosX = strip_x;
  // Uses the rest position even when strip_x is a reset one, so the front picture gets its full
  // size.
  ScalePictures(kRestX[chapter]);
}

void BarrierScene::ScalePictures(float strip_x) {
  mBarrierImage1->SetScale(PictureScale(strip_x - kRestX[0]));
  mBarrierImage2->SetScale(PictureScale(strip_x - kRestX[1]));
}

void BarrierScene::PlaceStrip() { mBarrier->SetPosition({mImageMovePosX, mBarrier->position().y}); }

COMPONENT(BarrierConfirmBtn) {
  INHERITS(PressTint);
  FIELDS(mBarrierBG);
  HANDLERS(Confirm);
}

void BarrierConfirmBtn::Confirm() {
  PlaySound(kClickSound);
  mBarrierBG->SetActive(false);
}

}  // namespace redoubt
