/*
 * Drives an orb through its states: Flying to its point, Firing columns on a timer, Exploding,
 * then Done. OnInit starts the sequence, Crawl moves it on at arrival, and the last FireColumn
 * routine ends the firing. With an interval of 4 seconds and a warning of 1, the columns come
 * about 1, 5 and 9 seconds after arrival.
 */
#include "game/bosses/shots/storm_orb.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/enemies/shots/laser_column.h"
#include "game/enemies/shots/magnetic_bomb.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/enemies/shots/warning_line.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr float kColumnInterval = 4;

}  // namespace

COMPONENT(AmyBoss5LaserBallMove) {
  INHERITS(ThrownShot);
  FIELDS(state, idle, boom);
}

void AmyBoss5LaserBallMove::OnInit(float posX, float posY, float delx, float dely) {
  state = State::Flying;
  // Zero lets the first column start on the first frame of Firing.
  leftTime = 0;
  leftCount = kColumns;
  Throw({posX, posY}, {delx, dely});
  ShowBursting(false);
  Log::Warning("mEndTime ", mEndTime);
}

void AmyBoss5LaserBallMove::OnFrame() {
  switch (state) {
    case State::Flying:
      return Crawl();
    case State::Firing:
      return CountDown();
    case State::Exploding:
      return Explode();
    case State::Done:
      return;
  }
}

void AmyBoss5LaserBallMove::Crawl() {
  if (Advance()) {
    state = State::Firing;
    SpawnBossShot(object().parent(), "BossBrikBoom", object().position());
  }
  Place();
}

void AmyBoss5LaserBallMove::CountDown() {
  if (leftTime > Time::Delta()) {
    leftTime -= Time::Delta();
    return;
  }
  leftTime = kColumnInterval;
  if (leftCount > 0) {
    --leftCount;
    Start(FireColumn());
  }
}

Routine AmyBoss5LaserBallMove::FireColumn() {
  const float degrees = 90 * static_cast<float>(Random::Range(0, 4));
  // CountDown has already lowered leftCount, so it reads 2, 1 and 0 for the three columns.
  const bool last = leftCount <= 0;
  WarnOfOrbColumn(object().parent(), point(), degrees);
  ShowBursting(last);
  co_await Seconds(1);

  // A pause holds back the column but not the change of state below, so the orb still ends.
  if (!PlayerData::Instance().bPause) {
    PlaySound(kLaserColumnClip);
    FireLaserColumn(object().parent(), "Boss5LaserColumn", point(), degrees, std::nullopt);
  }
  if (last) state = State::Exploding;
}

void AmyBoss5LaserBallMove::Explode() {
  // Done keeps OnFrame from setting off a second blast.
  state = State::Done;
  PlaySound(kMagneticBlastClip);
  ShowBursting(false);
  MyDestory();
}

void AmyBoss5LaserBallMove::MyDestory() {
  ThrownShot::MyDestory();
  SpawnBossShot(object().parent(), "Boss5LaserBoom", object().position());
}

void AmyBoss5LaserBallMove::ShowBursting(bool bursting) {
  boom->SetActive(bursting);
  idle->SetActive(!bursting);
}

}  // namespace redoubt
