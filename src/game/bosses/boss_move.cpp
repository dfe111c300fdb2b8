/*
 * Walks a boss in one of four directions and draws a new one when a timer runs out, at the field's
 * edge or after a push back.
 */
#include "game/bosses/boss_move.h"

#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(AmyBossMove) { FIELDS(mDir, mBossWidth, mBossHeight, mSpeed); }

void AmyBossMove::Move() {
  if (PlayerData::Instance().bPause) return;
  // A held boss stops its turn timer too.
  if (mCanMove <= 0) {
    mChangeDirTime += Time::Delta();
    Advance(Along(mDir) * (mSpeed * Time::Delta()));
  }
  if (mChangeDirTime >= mChangeDirInterval) {
    ChangeDir();
    // Keeps the overshoot: 10.02 becomes 0.02.
    mChangeDirTime -= mChangeDirInterval;
  }
}

void AmyBossMove::JudgePos(const FixedList& /*dontmovething*/) {
  TurnAtEdge(mPosX, range().x);
  TurnAtEdge(mPosY, range().y);
}

void AmyBossMove::TurnAtEdge(float& coordinate, float limit) {
  if (std::abs(coordinate) <= limit) return;
  // Back onto the edge on the same side: with a limit of 500, -512 becomes -500.
  coordinate = std::copysign(limit, coordinate);
  ChangeDir(mDir);
}

void AmyBossMove::ReturnLastPos() {
  Revert();
  ChangeDir(mDir);
}

void AmyBossMove::ChangeDir() { mDir = static_cast<DirCode>(Random::FromClock().Range(0, 4)); }

void AmyBossMove::ChangeDir(DirCode num) {
  mDir = OtherDirection(Random::FromNewId().Range(0, 3), num);
}

}  // namespace redoubt
