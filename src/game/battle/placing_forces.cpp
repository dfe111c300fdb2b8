// The director puts the player's tank, its allies and the pick-ups on the field.

#include <array>
#include <utility>

#include "engine/content/resources.h"
#include "engine/draw/glide.h"
#include "game/battle/camera.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/framework/object_manager.h"
#include "game/player/allies/ally_data.h"
#include "game/player/input/joystick.h"
#include "game/player/pickups/ability_parent.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/revive_screen.h"

namespace redoubt {
namespace {

constexpr int kFirstAllyColumn = 9;
// The order decides the columns: an equipped ally further up the table stands in a lower column.
constexpr std::array kShopAllies{std::pair{ShopItemId::Ally1, "Friendly2"},
                                 std::pair{ShopItemId::Ally2, "Friendly3"},
                                 std::pair{ShopItemId::Ally3, "Friendly4"}};
constexpr int kPickUpAllyTypes = 3;
// A pop clock that is far past its end: the item lies still from the start.
constexpr float kNoPopOut = 10;

Vec3 BottomRowPoint(int column) { return grid::PointOf(grid::CellOf(column)); }

// Relies on ResetData having just run. The guarded lines leave the reset value alone when nothing
// was saved, while the plain assignments write both on and off.
void RestoreCarriedAbilities(MainTankAData& tank, const PlayerData& player) {
  tank.SetShape(static_cast<TankShape>(player.saveSuperTank));
  tank.bFireBullte = player.saveFireBullte > 0;
  if (player.saveDanMu > 0) tank.SetDanmu(true, MainTankAData::BarrageInterval());
  if (player.saveDileiCount > 0) tank.SetDiLeiCount(player.saveDileiCount);
  if (player.saveAdCount > 0) tank.bShowAd = player.saveAdCount;
  if (player.saveAutoRelive > 0) tank.bCanRelive = player.saveAutoRelive;
  tank.bAutoFire = player.saveAutoFire > 0;
  tank.bSpeedUpBullet = player.saveSpeedUpBullet > 0;
  tank.bYueyaBullet = player.saveYueYaBullet > 0;
  if (player.saveRotationBullet > 0) tank.EnableRoationBullet(true);
}

// Saves last, once the mines and revive offers are set, so that the save can take them in. The
// caller sets player.tankScript before this.
void EquipForNewRun(MainTankAData& tank, PlayerData& player) {
  player.nodead = true;
  tank.RefreshSkill();
  tank.SetDiLeiCount(player.GetTalentLevel(TalentId::StartingMines));
  // One more than the talent level, so level 0 still gives 1 and level 2 gives 3.
  tank.bShowAd = player.GetTalentLevel(TalentId::ReviveOffers) + 1;
  player.SaveTankData();
}

}  // namespace

// The tank comes from a pool, so both its mover and its record are reset before abilities are put
// on; a later reset would wipe them. The camera, the end scene and the collision world get the
// tank only after that.
void CreateMap::CreatePlayerTanks(const std::string& Objname, Vec3 Pos, bool bNewStart) {
  PlayerData& player = PlayerData::Instance();
  mPlayerTank = SpawnPooled("PlayerTanks/" + Objname, Pos, mPlayerBG);
  auto& mover = mPlayerTank->Require<PlayerMoveAndFire>();
  mover.PlaceAt(Pos);
  mover.ResetData();
  auto& tank = mPlayerTank->Require<MainTankAData>();
  tank.ResetData();
  tank.mEndBG = mEndBG;
  player.tankScript = &tank;
  // Needs both a new start and no run in progress. With IsInGame already true, even a new start
  // restores the saved abilities.
  if (bNewStart && !player.IsInGame) {
    EquipForNewRun(tank, player);
  } else {
    RestoreCarriedAbilities(tank, player);
  }

  mMainCamera->Require<MainCamera>().mPlayerTank = mPlayerTank;
  mEndBG->Require<EndScene>().mPlayerTank = mPlayerTank;
  MyCollider2DClass::Instance().AddMover(mover);
  if (player.mIsJoystic) {
    // Reads bAutoFire after the abilities are in place, because either branch above may change it.
    // A tank that fires by itself needs no fire button.
    mFireBtn->SetActive(!tank.bAutoFire);
    joystic->ChangeJoysticPos(!tank.bAutoFire);
  }

  // Advances only when an ally is placed, so there are no gaps: with Ally1 and Ally3 equipped,
  // they stand in columns 9 and 10.
  int column = kFirstAllyColumn;
  for (const auto& [item, ally] : kShopAllies) {
    if (player.IsEquipped(item)) {
      CreateFriendly(ally, BottomRowPoint(column++));
    }
  }
}

void CreateMap::PutCameraAt(Vec2 point) {
  mMainCamera->SetPosition({point, MainCamera::kDepth});
  // Ends the glide at once, so the view cuts to the point instead of sliding there.
  Glide::On(*mMainCamera).Snap();
}

void CreateMap::CreateFriendly(const std::string& Objname, Vec3 Pos) {
  Object& ally = *SpawnPooled("PlayerTanks/" + Objname, Pos, mPlayerBG);
  auto& mover = ally.Require<Mover>();
  mover.PlaceAt(Pos);
  auto& record = ally.Require<FriendlyData>();
  record.mHp = 1;
  record.mDamage = 1;
  MyCollider2DClass::Instance().AddMover(mover);
}

void CreateMap::CreateNormalFriendly(int tanktype, int index) {
  // Types 1 to 3 pass, and the number becomes part of the template name: 2 gives Friendly2.
  // Anything else places nothing.
  if (tanktype < 1 || tanktype > kPickUpAllyTypes) return;
  CreateFriendly(Concat("Friendly", tanktype), BottomRowPoint(index));
}

void CreateMap::AddItem(int itemIndex, Vec3 position) {
  if (itemIndex < 0 || itemIndex >= std::ssize(ItemPrefabs)) {
    Log::Error("There is no item template ", itemIndex);
    return;
  }
  Object& item = Instantiate(*ItemPrefabs[itemIndex], mItemsBG);
  item.SetPosition(position);
  auto& pick_up = item.Require<AbilityParent>();
  // The pick-up keeps its own coordinates beside the object's, so both are set to the same point.
  pick_up.mPosX = position.x;
  pick_up.mPosY = position.y;
  pick_up.mMoveTime = kNoPopOut;
  if (mPlayerTank) pick_up.maintank = mPlayerTank->Get<MainTankAData>();
}

void CreateMap::AddItemPos(int itemIndex, float x, float y) {
  AddItem(itemIndex, GetMapPos({x, y}));
}

}  // namespace redoubt
