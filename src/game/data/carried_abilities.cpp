// The part of PlayerData that carries the tank's abilities from one stage to the next.

#include <algorithm>

#include "engine/system/preferences.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr int kMostCarried = 999;  // Of mines, revive charges and revive offers.

// One ability: where it is saved, kept and taken from, and the highest saved value believed.
struct Ability {
  // The name in Preferences. Changing it would lose what players have saved.
  const char* key;
  int PlayerData::*field;
  int (*of)(const MainTankAData&);
  // The default of 1 suits the abilities that are on or off. Counts and the tank's shape give
  // their own limit.
  int highest = 1;
};

// Makes one plain function per tank member. The cast to int lets flags, counts and the shape share
// the one pointer type of Ability::of.
template <auto kMember>
int Read(const MainTankAData& tank) {
  return static_cast<int>(tank.*kMember);
}

using Data = PlayerData;
using Tank = MainTankAData;

constexpr Ability kShape{"saveSuperTank", &Data::saveSuperTank, Read<&Tank::tankShape>,
                         static_cast<int>(TankShape::Level2)};
constexpr Ability kFireBullets{"saveFireBullte", &Data::saveFireBullte, Read<&Tank::bFireBullte>};
constexpr Ability kBarrage{"saveDanMu", &Data::saveDanMu, Read<&Tank::bDanMu>};
constexpr Ability kMines{"saveDileiCount", &Data::saveDileiCount, Read<&Tank::iWineCount>,
                         kMostCarried};
constexpr Ability kReviveCharges{"saveAutoRelive", &Data::saveAutoRelive, Read<&Tank::bCanRelive>,
                                 kMostCarried};
constexpr Ability kAutoFire{"saveAutoFire", &Data::saveAutoFire, Read<&Tank::bAutoFire>};
constexpr Ability kReviveOffers{"saveAdCount", &Data::saveAdCount, Read<&Tank::bShowAd>,
                                kMostCarried};
constexpr Ability kFastBullets{"saveSpeedUpBullet", &Data::saveSpeedUpBullet,
                               Read<&Tank::bSpeedUpBullet>};
constexpr Ability kCrescent{"saveYueYaBullet", &Data::saveYueYaBullet, Read<&Tank::bYueyaBullet>};
constexpr Ability kRotating{"saveRotationBullet", &Data::saveRotationBullet,
                            Read<&Tank::bRotationBullet>};

// LoadNextInfo, SaveNextInfo and SaveTankData walk this list. An ability missing here would
// neither load nor carry over, even with a save method of its own.
constexpr Ability kAbilities[] = {kShape,    kFireBullets,  kBarrage,     kMines,    kReviveCharges,
                                  kAutoFire, kReviveOffers, kFastBullets, kCrescent, kRotating};

// Writes the tank's value to Preferences and leaves the PlayerData field alone. Without a tank the
// saved value stays as it was.
void Save(const Ability& ability, const MainTankAData* tank) {
  if (tank != nullptr) Preferences::SetInt(ability.key, ability.of(*tank));
}

}  // namespace

void PlayerData::LoadNextInfo() {
  for (const Ability& ability : kAbilities) {
    // Brings saved values into range: 5 for a flag becomes 1, 1500 mines become 999, and anything
    // negative becomes 0.
    this->*ability.field = std::clamp(Preferences::GetInt(ability.key), 0, ability.highest);
  }
}

// Copies the abilities from the tank into the fields, saves the fields, and resets the tank last,
// when its values are no longer needed. Without a tank nothing changes.
void PlayerData::SaveNextInfo() {
  if (!tankScript) return;
  for (const Ability& ability : kAbilities) this->*ability.field = ability.of(*tankScript);
  // Replaces what the loop took from the tank: the barrage carries over only with nodead set and
  // its shop item equipped. It has to stand between the two loops, or it would be overwritten or
  // not saved.
  saveDanMu = nodead && IsEquipped(ShopItemId::Barrage);
  Log::Info("保存坦克 ------- shap ", saveSuperTank);
  for (const Ability& ability : kAbilities) Preferences::SetInt(ability.key, this->*ability.field);
  tankScript->ResetData();
}

// Saves the tank's abilities as they are, barrage included, with no reset and no change to the
// fields.
void PlayerData::SaveTankData() {
  for (const Ability& ability : kAbilities) Save(ability, tankScript);
}

void PlayerData::DiLeiCount() { Save(kMines, tankScript); }
void PlayerData::SaveShap() { Save(kShape, tankScript); }
void PlayerData::SaveFireBullte() { Save(kFireBullets, tankScript); }
void PlayerData::SaveAutoBullet() { Save(kAutoFire, tankScript); }
void PlayerData::SaveSpeedBullte() { Save(kFastBullets, tankScript); }
void PlayerData::SaveYueYaBullet() { Save(kCrescent, tankScript); }
void PlayerData::SaveRotationBullet() { Save(kRotating, tankScript); }
void PlayerData::SaveCanRelive() { Save(kReviveCharges, tankScript); }
void PlayerData::SaveAdCount() { Save(kReviveOffers, tankScript); }

}  // namespace redoubt
