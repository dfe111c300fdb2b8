/*
 * Runs a laid mine from arming to explosion. Reset starts the countdown, and a trigger that comes
 * early is kept in bBoom until it has run out. OnFrame then starts Detonate, which shows a warning
 * before the arms of flame, while MineBomb skips both waits. MineAtt reports the blocks that
 * shorten the arms and the enemies that trigger the mine. Both ways of exploding finish in End,
 * which takes the mine off the director's list and pools it.
 */
#include "game/battle/hazards/mine.h"

#include <algorithm>
#include <cmath>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/battle/hazards/mine_data.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"

namespace redoubt {

namespace {

constexpr DirCode kArms[] = {DirCode::Down, DirCode::Up, DirCode::Left, DirCode::Right};
constexpr int kBaseReach = 4;
constexpr float kArmingSeconds = 2;
constexpr float kWarningSeconds = 1;
constexpr float kExplosionSeconds = 1;
constexpr float kFlameDelay = 0.1F;
constexpr float kBarWidth = 100;
// A block this near to the mine's row or column counts as lying in it.
constexpr float kInLine = 70;
// An arm's end lies this much beyond its last whole piece.
constexpr float kTipOffset = 24;
constexpr Vec3 kOffTheField{3000, 3000, 0};

}  // namespace

COMPONENT(Mine) { FIELDS(mWidth, mHeight, mPreDis, mBombDamage, mSprite, boxX, boxY); }
COMPONENT(MineAtt) {}

void Mine::Reset() {
  mSprite->Require<AnimationPlayer>().Play("MineStandby");
  mBombDis = kBaseReach + PlayerData::Instance().GetTalentLevel(TalentId::MineReach);
  // A reach of 4 at a spacing of 112 gives 112 * 9 = 1008: four pieces each way and one for the
  // middle.
  const float length = mPreDis * static_cast<float>(2 * mBombDis + 1);
  boxX->size = {length, kBarWidth};
  boxY->size = {kBarWidth, length};
  boomCd = kArmingSeconds;
  bBoom = false;
  isActiveBoom = true;
}

void Mine::JudgeObstacleEnter(const Trigger& collision) {
  const Vec3 offset = collision.object().position() - object().position();
  // A bar can also touch blocks that stand beside its line. A block at an offset of (60, 300)
  // counts as in the column; one at (100, 300) is left out.
  if (std::abs(offset.x) <= kInLine || std::abs(offset.y) <= kInLine) {
    mObstacle.emplace_back(&collision.object());
  }
}

void Mine::JudgePlayerEnter() {
  // The first call only sets the flag, and later ones trigger the mine. OnDisable clears the flag
  // for the mine's next life.
  if (mPlayerTankComeTime) TankEnterBomb();
  mPlayerTankComeTime = true;
}

void Mine::TankEnterBomb() {
  if (isActiveBoom) bBoom = true;
}

void Mine::OnFrame() {
  ForgetBrokenBlocks();
  if (!isActiveBoom) return;
  boomCd = std::max(boomCd - Time::Delta(), 0.0F);
  if (boomCd > 0 || !bBoom) return;
  // Cleared before the routine starts, so that neither a later frame nor a new trigger can start a
  // second explosion.
  isActiveBoom = false;
  Start(Detonate());
}

// Here rather than in End, since a rebuild may take the mine at any moment of its explosion.
void Mine::OnDisable() {
  mPlayerTankComeTime = false;
  mIsBomb = false;
  mObstacle.clear();
}

void Mine::OnEnable() { mSprite->SetActive(true); }

void Mine::ForgetBrokenBlocks() {
  std::erase_if(mObstacle, [](const Object* block) { return !block || !block->active(); });
}

Routine Mine::Detonate() {
  mSprite->Require<AnimationPlayer>().Play("Warning");
  co_await Seconds(kWarningSeconds);
  CreateMap::instance->ShakeCamera();
  ForgetBrokenBlocks();
  for (const DirCode dir : kArms) Start(Arm(dir));
  // Runs beside the arms, so its second counts from the start of the explosion and not from the
  // last flame.
  Start(End());
  co_await NextFrame();
  // Until this sets mIsBomb the mine goes on blocking tanks, all through the warning.
  CentreBlast(mBombDamage);
}

void Mine::MineBomb() {
  CreateMap::instance->ShakeCamera();
  // The central piece does no damage here; in the middle that is left to the flames that the arms
  // lay.
  CentreBlast(0);
  Start(ArmsAtOnce());
  Start(End());
}

Routine Mine::ArmsAtOnce() {
  // A mine laid on a ball may hear of the ball before its cross has heard of the blocks.
  co_await EndOfFrame();
  for (const DirCode dir : kArms) {
    const int length = ArmLength(dir);
    if (length <= 0) continue;
    Start(Flames(dir, length));
    SpawnPiece("Mine/MineFireMid", object().position(), mBombDamage, dir);
  }
}

void Mine::CentreBlast(float damage) {
  PlaySound("炸弹地雷爆炸瞬间");
  mSprite->SetActive(false);
  mIsBomb = true;
  SpawnPiece("Mine/MineNextBomb", object().position(), damage);
}

Routine Mine::Arm(DirCode dir) {
  // Measured before the wait, so a block that breaks in the meantime still shortens the arm.
  const int length = ArmLength(dir);
  co_await NextFrame();
  if (length > 0) co_await Flames(dir, length);
}

// How many pieces fit before the nearest block that way.
int Mine::ArmLength(DirCode dir) const {
  int length = mBombDis;
  for (const Object* block : mObstacle) {
    if (block == nullptr) continue;
    const float distance = Dot((block->position() - object().position()).xy(), Along(dir));
    // Blocks behind the mine, or in the other bar, come out at 70 or less and don't limit this
    // arm.
    if (distance <= kInLine) continue;
    // A block 400 away gives (400 - 70 + 56) / 112 - 1 = 2.4, cut to 2 pieces. One at 130 gives
    // 0.04, so the arm has no room and isn't laid.
    length = std::min(length, static_cast<int>((distance - kInLine + mPreDis / 2) / mPreDis - 1));
  }
  return length;
}

Routine Mine::Flames(DirCode dir, int length) {
  co_await Seconds(kFlameDelay);
  const Vec2 centre = object().position().xy();
  const auto lay = [&](const char* path, float distance) {
    Object* piece = SpawnPiece(path, centre + Along(dir) * distance, mBombDamage, dir);
    // Set for level arms too, since a pooled piece may still have the angle of its last use.
    if (piece != nullptr) piece->SetAngle(IsVertical(dir) ? 90 : 0);
  };
  if (dir == DirCode::Down) SpawnPiece("Mine/MineFireMid", centre, mBombDamage, dir);
  // An arm of length 4 gets middle pieces at 112, 224 and 336, and its tip at 4 * 112 + 24 = 472.
  // With length 1 there is only the tip, at 136.
  for (int i = 1; i < length; ++i) lay("Mine/MineFlameMid", mPreDis * static_cast<float>(i));
  const bool backward = dir == DirCode::Down || dir == DirCode::Left;
  lay(backward ? "Mine/MineFlameLeft" : "Mine/MineFlameRight",
      mPreDis * static_cast<float>(length) + kTipOffset);
}

Routine Mine::End() {
  co_await Seconds(kExplosionSeconds);
  object().SetPosition(kOffTheField);
  CreateMap::instance->RememoveMine(object());
  ReturnToPool(object());
}

Object* Mine::SpawnPiece(const char* path, Vec3 position, float damage, DirCode dir) {
  // The piece hangs on the mine's parent and not on the mine, so it doesn't vanish with the mine
  // when that is pooled.
  auto* piece = SpawnPooled<MineData>(path, position, object().parent());
  if (piece == nullptr) return nullptr;
  piece->mDamage = damage;
  piece->mDir = dir;
  return &piece->object();
}

void MineAtt::OnEnter(Trigger& other) {
  const Tag tag = other.tag();
  // Blocks are only noted, and enemies trigger the mine. The bars pass over the player's tank,
  // which has JudgePlayerEnter.
  if (tag == Tag::Obstacle) {
    object().parent()->Require<Mine>().JudgeObstacleEnter(other);
  } else if (tag == Tag::Amy || tag == Tag::Boss || tag == Tag::BatteryBeAtt) {
    object().parent()->Require<Mine>().TankEnterBomb();
  }
}

}  // namespace redoubt
