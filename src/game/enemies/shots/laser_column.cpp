/*
 * Grows a beam from two picture segments and one trigger, all laid out from its age alone.
 * Enabling retracts it, so a column used again starts from nothing; each frame then adds to
 * mFlyTime and calls GrowTo, until MyDestory retracts it and switches it off.
 */
#include "game/enemies/shots/laser_column.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {
namespace {

constexpr float kGrowthSpeed = 8600;
constexpr float kScaleSpeed = 2000;  // A segment is 430 long at a scale of 100.
// The near segment grows first, and then stays from the tail to 330 ahead of the origin.
constexpr float kNearTime = 0.05F;
// Half a segment is 215, so the near one runs from -115 + 215 = 100, the tail, to -115 - 215 =
// -330.
constexpr float kNearMiddle = -115;
constexpr float kNearEnd = -330;

void Lay(Object& segment, float middle, float length_scale) {
  segment.SetPosition({0, middle});
  segment.SetScale({100, length_scale, 0});
}

}  // namespace

COMPONENT(LaserColumn) { FIELDS(mFlyTime, mColumn1, mColumn2); }
COMPONENT(AmyBossLaserColumn) { INHERITS(LaserColumn); }

void LaserColumn::OnEnable() { Retract(); }

void LaserColumn::GrowTo(float seconds) {
  auto& trigger = Require<Trigger>();
  trigger.size = {kWidth, kGrowthSpeed * seconds};
  if (seconds < kNearTime) {
    trigger.offset = {0, kNearMiddle * seconds / kNearTime};
    Lay(*mColumn1, trigger.offset.y, kScaleSpeed * seconds);
    return;
  }
  // At 0.15 seconds far_seconds is 0.1 and far_half 430. The trigger is 1290 long about -545, from
  // 100 to -1190; the far segment is 860 long about -760, from -330 to the same end.
  const float far_seconds = seconds - kNearTime;
  const float far_half = kGrowthSpeed / 2 * far_seconds;
  trigger.offset = {0, kNearMiddle - far_half};
  Lay(*mColumn1, kNearMiddle, 100);
  Lay(*mColumn2, kNearEnd - far_half, kScaleSpeed * far_seconds);
}

void LaserColumn::Retract() {
  mFlyTime = 0;
  Lay(*mColumn1, 107.5F, 0);
  Lay(*mColumn2, -215, 0);
  auto& trigger = Require<Trigger>();
  trigger.offset = {};
  trigger.size = {kWidth, 1};
}

void LaserColumn::MyDestory() {
  Retract();
  object().SetActive(false);
}

void AmyBossLaserColumn::OnFrame() {
  mFlyTime += Time::Delta();
  GrowTo(mFlyTime);
  if (mFlyTime >= mEndTime) MyDestory();
}

void FireLaserColumn(Object* parent, std::string_view name, Vec2 origin, float degrees,
                     std::optional<float> damage) {
  Object& column = SpawnBossShot(parent, name, origin);
  column.SetAngle(degrees);
  if (damage) SetShotDamage(column, *damage);
}

}  // namespace redoubt
