/*
 * Grows a laser column for kGrowthTime, then turns it at a steady rate until mEndTime.
 */
#include "game/bosses/shots/swinging_column.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr float kGrowthTime = 0.3F;
constexpr float kDegreesPerSecond = 45;

}  // namespace

COMPONENT(AmyBoss2LaserColumn) { INHERITS(LaserColumn); }

void AmyBoss2LaserColumn::OnFrame() {
  mFlyTime += Time::Delta();
  if (mFlyTime < kGrowthTime) {
    GrowTo(mFlyTime);
  } else {
    // From 0.3 to 1.3 seconds this goes from -45 to 0 degrees.
    object().SetAngle(kStartAngle + kDegreesPerSecond * (mFlyTime - kGrowthTime));
  }
  if (mFlyTime >= mEndTime) MyDestory();
}

}  // namespace redoubt
