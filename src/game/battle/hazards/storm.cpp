/*
 * Moves a storm in one of four directions, with a new random one when the interval runs out or a
 * border is met. CentreOn sets the square and the position together, and the object itself follows
 * at the next Move. A pause stops both the movement and the clock.
 */
#include "game/battle/hazards/storm.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/battle/hazards/roaming.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(ElectroTornado) {
  FIELDS(mDamage, mInitialPosX, mInitialPosY, mMoveRange, mSpeed, mChangeDirInterval);
}

void ElectroTornado::OnCreate() {
  CentreOn({mInitialPosX, mInitialPosY});
  SetDir();
}

void ElectroTornado::OnFrame() {
  if (!PlayerData::Instance().bPause) Move();
}

void ElectroTornado::CentreOn(Vec2 point) {
  mPosX = mInitialPosX = point.x;
  mPosY = mInitialPosY = point.y;
  mChangeDirTime = 0;
}

void ElectroTornado::SetDir() { mDir = static_cast<DirCode>(Random::FromClock().Range(0, 4)); }

void ElectroTornado::ChangeDir(DirCode dir) {
  mChangeDirTime = 0;
  mDir = OtherDirection(Random::FromClock().Range(0, 3), dir);
}

void ElectroTornado::Move() {
  mChangeDirTime += Time::Delta();
  if (mChangeDirInterval <= mChangeDirTime) {
    SetDir();
    // Subtracting keeps the surplus: with an interval of 1, a clock at 1.02 goes on from 0.02.
    mChangeDirTime -= mChangeDirInterval;
  }

  // The square is cut off at the field's edge: a centre at x = 700 with a reach of 400 allows 300
  // to 864.5, not 1100. `rising` is the way in which the value grows.
  const auto confine = [this](float value, float centre, float range, DirCode rising) {
    const float low = std::max(centre - mMoveRange, -range);
    const float high = std::min(centre + mMoveRange, range);
    if (value > high) {
      ChangeDir(rising);
      return high;
    }
    if (value < low) {
      ChangeDir(Opposite(rising));
      return low;
    }
    return value;
  };
  // The step is fixed before the borders are checked, so a turn made by confine shows in the next
  // frame.
  const Vec2 step = Along(mDir) * (mSpeed * Time::Delta());
  mPosX = confine(mPosX + step.x, mInitialPosX, kRoamingRange.x, DirCode::Right);
  mPosY = confine(mPosY + step.y, mInitialPosY, kRoamingRange.y, DirCode::Up);
  object().SetPosition({mPosX, mPosY});
}

}  // namespace redoubt
