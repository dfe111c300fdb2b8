/*
 * Starts and restarts the build of a stage and keeps the battle current from frame to frame. The
 * first frame picks the stage from the player's data and calls ResetBarrier, which stops the
 * running routines, drops what the last build recorded and then builds either the tutorial or the
 * map of the current chapter and layer. After that each frame raises walls that were held back,
 * shows the exit exactly while IsExitOpen holds and handles Android input.
 */
#include "game/battle/director.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/core/generator.h"
#include "game/battle/camera.h"
#include "game/battle/collision_world.h"
#include "game/battle/looks/ground_shade.h"
#include "game/battle/tile_grid.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/flow/scene_loader.h"
#include "game/player/input/joystick.h"
#include "game/ui/battle/lose_panels.h"
#include "game/ui/battle/win_panel.h"

namespace redoubt {

COMPONENT(CreateMap) {
  FIELDS(isGuild, mNowLayer, ItemPrefabs, backImage, mBarrier);
  FIELDS(mObstacleBG, mBatteryBG, mPlayerBG, mAmyTankBG, mAmysBG, mItemsBG, mArrowBG, mEnterBG);
  FIELDS(mMainCamera, shakeCamera, joystic, mCoinAnimation, mBtnPause, mFireBtn);
  FIELDS(mEndBG, mPropBG, winLose, gameOver, gameOver2, mLoading, mGuildNode, mBlackGo);
  FIELDS(mPauseGo, mRebornGo, mWinloseGo, mGameOver1Go, mGameOver2Go);
}

void CreateMap::OnCreate() { instance = this; }

void CreateMap::OnFirstFrame() {
  PlayerData& player = PlayerData::Instance();
  mNowBarrier = player.Barrier;
  if (player.isGm) mNowLayer = player.Layer;
  // This comes second, so it overrides the layer chosen above. In a fresh arcade run without isGm,
  // the scene's own value stays.
  if (player.IsInGame || !player.IsArcade()) mNowLayer = player.NowLayer;
  mLoading->SetActive(true);
  ResetBarrier(true);
  if (!player.isTest) Start(MyLoadScene::Instance().PreLoadStartScene());
}

void CreateMap::OnFrame() {
  RaiseWaitingWalls();
  mEnterBG->SetActive(IsExitOpen());
  DealAndroidInput();
}

bool CreateMap::IsExitOpen() const {
  // bAllInit alone is not enough, because a tank may be ordered but not landed and so still be
  // counted in arriving_.
  return bAllInit && arriving_ == 0 && PlayerData::Instance().mAmyNum <= 0;
}

void CreateMap::ResetBarrier(bool bNewStart) {
  // An order, a strike or a storm of the last build must not arrive in this one.
  StopRoutines();
  // Stopped orders will never land. A count left over from them would keep the exit shut for the
  // whole stage.
  arriving_ = 0;
  BGMusic();
  bAllInit = false;
  isWin = false;
  mBtnPause->SetActive(true);

  for (Object* container : {mObstacleBG, mBatteryBG, mArrowBG, mPlayerBG}) {
    container->DetachChildren();
  }
  allDoorsPos.clear();
  allMines.clear();
  bricks.clear();
  freeList.clear();
  mBaseBrick = {};
  waiting_walls_ = {};
  MyCollider2DClass::Instance().ClearList();

  PlayerData& player = PlayerData::Instance();
  player.NowLayer = mNowLayer;
  player.mAmyNum = 0;
  player.bPause = false;
  player.canOper = true;

  Log::Warning("mNowBarrier =========== ", mNowBarrier);
  ShowBackdrop();
  if (isGuild) {
    CreateGuildMap();
    // The tutorial leaves here, so it sets neither curMapId nor the arcade progress below.
    return;
  }
  const int map_id = MapIdOf(mNowBarrier, mNowLayer);
  Log::Warning("挑战关卡 模式:", static_cast<int>(player.gameMode), " mapid:", map_id);
  // The builder counts maps from 0, so map id 5 is passed as 4.
  DefaultCreateMap(map_id - 1, bNewStart);
  curMapId = map_id;
  if (player.IsArcade()) player.SetInGame(true, map_id);
}

void CreateMap::ShowBackdrop() {
  if (mBarrier.empty()) return;
  const Blueprint* wanted =
      mBarrier[std::clamp<ptrdiff_t>(mNowBarrier, 0, std::ssize(mBarrier) - 1)];
  // The same template keeps its instance, and only its tiles and shade are done again.
  if (wanted != backdrop_template_) {
    if (backdrop_) backdrop_->Destroy();
    backdrop_ = &Instantiate(*wanted, backImage);
    backdrop_template_ = wanted;
  }
  // Each stage has its own arrangement of ground and scenery, the same every time.
  Generator chance(MapIdOf(mNowBarrier, mNowLayer));
  for (const Object* piece : backdrop_->children()) {
    if (auto* tiles = piece->Get<TileGrid>()) tiles->Lay(chance);
  }
  backdrop_->Require<GroundShade>().ShowStage(mNowLayer);
}

void CreateMap::ShakeCamera() { shakeCamera->SetEnabled(true); }

}  // namespace redoubt
