/*
 * Hits change a block's points, hits left and pulse, and OnFrame acts on the result: it animates,
 * picks the picture and breaks the block when either count runs out. MyDestory then leaves the
 * effect and contents behind, and DestoryOb gives the block back to its pool. Because blocks are
 * reused, OnCreate notes the template's values and DataReset brings them back for each new life.
 */
#include "game/battle/block.h"

#include <array>

#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/enemies/combat_sounds.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/player/pickups/ability_parent.h"
#include "game/player/pickups/coin_drops.h"

namespace redoubt {
namespace {

// A hit that must reach the threshold with damage 2 counts on stone but does nothing to iron.
constexpr int kStoneThreshold = 2;
constexpr int kIronThreshold = 3;
constexpr float kPulseHalfTime = 0.2F;  // It grows for this long, and shrinks for as long again.
constexpr int kCoinSpread = 50;
// A coin brick that is smashed pays for all its hits at once, at its foot, and more for each.
constexpr int kSmashedCoinFactor = 6;
constexpr Vec2 kSmashedCoinOffset{0, -48};
constexpr Vec2 kAbilityOffset{0, -20};
constexpr std::array kAbilities{"UI/Ability/RecoveryHpSkill", "UI/Ability/FireSkill",
                                "UI/Ability/FireSpeed"};

void SetShown(Object* picture, bool shown) {
  if (picture != nullptr) picture->SetActive(shown);
}

void DropPickUp(const char* path, Vec3 at, Object* parent) {
  auto& pick_up = *SpawnPooled<AbilityParent>(path, at, parent);
  pick_up.mPosX = at.x;
  pick_up.mPosY = at.y;
}

}  // namespace

COMPONENT(ObstaclesData) {
  FIELDS(mHp, mWidth, mHeight, mHitTime, mType, mAddMoney, mDamage, needDamage);
  FIELDS(mBreakAnimationName, mNormal, mBreak, mStone, mIron);
}

void ObstaclesData::OnCreate() {
  // Has to be read before any hit, as every later healing goes back to this value.
  mMaxHp = mHp;
  as_new_ = {mType, mHitTime, needDamage};
}

void ObstaclesData::DataReset() {
  // A BePlayerAtt still waiting from the last life sees the new number and leaves this one alone.
  ++life_;
  mItem = kNoItem;
  mHp = mMaxHp;
  mType = as_new_.type;
  mHitTime = as_new_.hitTime;
  needDamage = as_new_.needDamage;
  benhanced = ObstacleType::BaseWall;
  mIsSizeChange = false;
  Show(Look::Whole);
}

// A block that is already stone or iron ignores the new kind but is still healed. For other kinds
// needDamage stays as it was.
void ObstaclesData::SetType(ObstacleType type) {
  if (mType != ObstacleType::Stone && mType != ObstacleType::Iron) mType = type;
  if (mType == ObstacleType::Stone) needDamage = kStoneThreshold;
  if (mType == ObstacleType::Iron) needDamage = kIronThreshold;
  mHp = mMaxHp;
}

void ObstaclesData::SetWallType(ObstacleType type) {
  // SetType won't change stone or iron, so the template's kind comes back first. Otherwise an iron
  // wall could never become a plain one again, and would keep its threshold of 3.
  mType = as_new_.type;
  needDamage = as_new_.needDamage;
  SetType(type);
  SetEnhanced(type);
}

Routine ObstaclesData::BePlayerAtt(float time) {
  // This runs on the tank: the block may be gone, or placed elsewhere, by the time it resumes.
  const Ref<ObstaclesData> block = this;
  const int life = life_;
  mHp = 1;
  co_await Seconds(time);
  if (block && block->life_ == life) block->mHp = 0;
}

void ObstaclesData::CreateOneCoin() {
  ScatterCoins(object().parent(), object().position().xy(), 1, kCoinSpread, mAddMoney);
  PlaySound(combat_sounds::kSurvivedHit);
}

// Pays one drop for each hit left: with 4 hits and mAddMoney 1, four drops of 6. It doesn't use up
// the hits; the caller breaks the block by setting mHp to 0.
void ObstaclesData::CreateAllCoin() {
  const Vec2 at = object().position().xy() + kSmashedCoinOffset;
  for (int i = 0; i < mHitTime; ++i)
    DropCoin(object().parent(), at, kSmashedCoinFactor * mAddMoney);
}

void ObstaclesData::OnFrame() {
  if (mIsSizeChange) Pulse();
  UpdateLook();
  // Comes last, since it hands the block back to the pool.
  if (mHp <= 0 || mHitTime <= 0) MyDestory();
}

// A hit during a pulse starts the clock afresh and still costs a hit.
void ObstaclesData::StartPulse() {
  mSizeChangeTime = 0;
  mIsSizeChange = true;
  --mHitTime;
}

void ObstaclesData::Pulse() {
  mSizeChangeTime += Time::Delta();
  mIsSizeChange = mSizeChangeTime < 2 * kPulseHalfTime;
  // The half time is also the amount of growth: the scale is 1.1 after 0.1 s, peaks at 1.2 after
  // 0.2 s, and is exactly 1 again from 0.4 s on.
  mSizeNum = mIsSizeChange ? 1 + kPulseHalfTime - std::abs(mSizeChangeTime - kPulseHalfTime) : 1;
  object().SetScale({mSizeNum, mSizeNum, 1});
}

void ObstaclesData::UpdateLook() {
  // Exactly half counts as cracked: with a maximum of 2, a block at 1 shows its cracks. A spiked
  // ball never does.
  Look look = mHp > mMaxHp / 2 || mType == ObstacleType::SpikedBall ? Look::Whole : Look::Cracked;
  // The upgrade's picture hides any cracks. A block without that picture keeps the look its hit
  // points give.
  if (benhanced == ObstacleType::Stone && mStone) look = Look::Stone;
  if (benhanced == ObstacleType::Iron && mIron) look = Look::Iron;
  if (look != look_) Show(look);
}

void ObstaclesData::Show(Look look) {
  look_ = look;
  SetShown(mNormal, look == Look::Whole);
  SetShown(mBreak, look == Look::Cracked);
  SetShown(mStone, look == Look::Stone);
  SetShown(mIron, look == Look::Iron);
}

void ObstaclesData::MyDestory() {
  if (!CreateMap::instance->isWin) {
    PlaySound("砖破碎瞬间");
    if (mBreakAnimationName.empty()) {
      Log::Error("MyDestory breakanimation not found ", mBreakAnimationName,
                 ", type:", static_cast<int>(mType));
    } else {
      SpawnPooled("UI/Obstacles/" + mBreakAnimationName, object().position(), object().parent());
    }
  }
  // Needs the block's position and parent, so it runs while the block is still on the field.
  DropContents();
  DestoryOb();
}

void ObstaclesData::DropContents() {
  const Vec3 at = object().position();
  // After a win a hidden item is withheld, but ability and mine bricks still drop theirs.
  if (mType == ObstacleType::Brick && mItem >= 0 && !CreateMap::instance->isWin) {
    CreateMap::instance->AddItem(mItem, at);
  } else if (mType == ObstacleType::AbilityBrick) {
    const int draw = Random::FromClock().Range(0, std::ssize(kAbilities));
    DropPickUp(kAbilities[draw], at.xy() + kAbilityOffset, object().parent());
  } else if (mType == ObstacleType::MineBrick) {
    DropPickUp("Mine/MineSprite", at, object().parent());
  }
}

void ObstaclesData::DestoryOb() {
  // Leaves the collision world before the pool, so that no fixed body stays behind where the block
  // stood.
  MyCollider2DClass::Instance().RemoveFixed(object());
  ReturnToPool(object());
}

}  // namespace redoubt
