/*
 * Gives the player the effect of an item. OnFrame moves the item and waits for the tank;
 * GetAbility then applies the effect through the switch in Apply, shows it, plays a sound and
 * destroys the item. The tank's setters do most of the work, but fire bullets and the revive
 * charge are plain fields, so they are set and saved here.
 */
#include "game/player/pickups/item.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {

namespace {

constexpr int kAllyColumn = 9;
// Each grows by a second for every level of its talent.
constexpr int kWallSeconds = 20;
constexpr int kFreezeSeconds = 5;
constexpr int kShieldSeconds = 8;

// Example: a freeze of 5 seconds with its talent at level 3 lasts 8.
float WithTalent(int seconds, TalentId talent) {
  return static_cast<float>(seconds + PlayerData::Instance().GetTalentLevel(talent));
}

}  // namespace

COMPONENT(MineAbility) {
  INHERITS(AbilityParent);
  FIELDS(mSprite1, mSprite2, itemType);
}

void MineAbility::OnFrame() {
  Move();
  // After the win the tank's abilities are saved and cleared; an item would save over them.
  if (IsTaken() && !(maintank && maintank->IsStageWon())) GetAbility();
}

void MineAbility::GetAbility() {
  // The type comes from a template as a number, so it may be outside the enum, as the default 0
  // is. Such an item vanishes with no effect and no sound.
  const bool known = itemType >= ItemType::Level1 && itemType <= ItemType::AutoFire;
  if (!mCanTimeSpeed && known && maintank) {
    Apply(*maintank);
    ShowTaken();
    if (itemType == ItemType::ReviveCharge) {
      PlaySound("加命道具音效");
    } else {
      PlayPickUpSound();
    }
  }
  // Set even if nothing was applied, so that a further call cannot apply the effect.
  mCanTimeSpeed = true;
  object().Destroy();
}

void MineAbility::ShowTaken() const {
  const Object* effect =
      SpawnBlast(Blast::ItemTaken, object().position(), CreateMap::instance->mObstacleBG);
  // The effect's icon takes over the picture of the item that was picked up.
  effect->Find("Icon")->Require<SpriteView>().sprite = mSprite1->Require<SpriteView>().sprite;
}

void MineAbility::Apply(MainTankAData& tank) const {
  switch (itemType) {
    case ItemType::Level1:
      // The max keeps a Level2 tank from being lowered; SetShape then sees no change and returns.
      return tank.SetShape(std::max(tank.tankShape, TankShape::Level1));
    case ItemType::Level2:
      return tank.SetShape(TankShape::Level2);
    case ItemType::FireBullets:
      tank.bFireBullte = true;
      return PlayerData::Instance().SaveFireBullte();
    case ItemType::StoneWalls:
      return tank.SetEnhance(ObstacleType::Stone, WithTalent(kWallSeconds, TalentId::WallTime));
    case ItemType::IronWalls:
      return tank.SetEnhance(ObstacleType::Iron, WithTalent(kWallSeconds, TalentId::WallTime));
    case ItemType::Mine:
      // This adds one mine to the stock and does not set the stock to one.
      return tank.SetDiLeiCount(1);
    case ItemType::Freeze:
      return tank.SetTimePaused(true, WithTalent(kFreezeSeconds, TalentId::FreezeTime));
    case ItemType::Shield:
      return tank.SetProtectorZhao(true, WithTalent(kShieldSeconds, TalentId::ShieldTime));
    case ItemType::ReviveCharge:
      // Charges do not add up: a tank with none gets one, and a tank that has two keeps two.
      tank.bCanRelive = std::max(tank.bCanRelive, 1);
      return PlayerData::Instance().SaveCanRelive();
    case ItemType::Ally1:
      return tank.createMap->CreateNormalFriendly(1, kAllyColumn);
    case ItemType::Ally2:
      return tank.createMap->CreateNormalFriendly(2, kAllyColumn);
    case ItemType::Ally3:
      return tank.createMap->CreateNormalFriendly(3, kAllyColumn);
    case ItemType::FasterBullets:
      return tank.SetBulletSpeed();
    case ItemType::RotatingBullet:
      return tank.SetBulletRotation();
    case ItemType::CrescentBullets:
      return tank.SetBulletYueya();
    case ItemType::AutoFire:
      return tank.SetAutoBullet();
  }
}

}  // namespace redoubt
