/*
 * Slides an image down at a steady speed, fully transparent until it is below the height where it
 * may show, and destroys its object at an end height chosen by mIsLast.
 */
#include "game/player/pickups/image_move.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/image.h"

namespace redoubt {

namespace {

constexpr float kShownBelow = 800;
constexpr float kEndOfLast = -213.6F;
constexpr float kEnd = -433.6F;

}  // namespace

COMPONENT(ImageMove) { FIELDS(mIsLast, mPosY, mSpeed); }

void ImageMove::OnFrame() {
  mPosY -= mSpeed * Time::Delta();
  Require<Image>().color = kWhite.Faded(mPosY < kShownBelow ? 1 : 0);
  object().SetPosition({object().position().x, mPosY});
  if (mPosY <= (mIsLast ? kEndOfLast : kEnd)) object().Destroy();
}

}  // namespace redoubt
