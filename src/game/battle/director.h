#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/box.h"
#include "game/battle/grid.h"
#include "game/battle/obstacle_type.h"

namespace redoubt {

class Blueprint;
class GameOver;
class GameOver2;
class JoysticControll;
class ObstaclesData;
class ShakeCamera;
class Trigger;
class WinLose;
struct MapConfig;

// The battle director: it builds a stage, sends in the enemies, and ends the battle. Its
// definitions are split by job, over the files named below. A `Vec2` position is a cell of the
// grid, a `Vec3` a point in the containers' frame.
class CreateMap final : public Component {
 public:
  static constexpr Vec2 startPos = grid::kFirstCentre;
  static constexpr float cTiledWight = grid::kCellSize.x;
  static constexpr float cTiledHeight = grid::kCellSize.y;
  static constexpr size_t kRingSize = 8;
  // Where the tutorial's enemies can enter.
  static constexpr Vec3 mAmyPos1{-864, 1140}, mAmyPos2{-680, 1140}, mAmyPos3{-500, 1140},
      mAmyPos4{-320, 1140}, mAmyPos5{-140, 1140}, mAmyPos6{864, 1140}, mAmyPos7{680, 1140},
      mAmyPos8{500, 1140}, mAmyPos9{320, 1140}, mAmyPos10{140, 1140};

  static inline Ref<CreateMap> instance;

  // Set in the scene.
  bool isGuild = false;  // Builds the tutorial map.
  Ref<Object> mObstacleBG, mBatteryBG, mPlayerBG, mAmyTankBG, mAmysBG, mItemsBG, mArrowBG;
  Ref<Object> mEnterBG;  // The exit area.
  Ref<Object> mEndBG;    // The revive screen.
  Ref<Object> mPropBG;   // The prop box's panel.
  Ref<Object> mMainCamera;
  Ref<redoubt::ShakeCamera> shakeCamera;
  Ref<JoysticControll> joystic;
  Ref<Object> mCoinAnimation;
  Ref<Object> backImage;                   // Holds the backdrop in use.
  std::vector<const Blueprint*> mBarrier;  // A backdrop for each chapter.
  std::vector<const Blueprint*> ItemPrefabs;
  Ref<WinLose> winLose;
  Ref<redoubt::GameOver> gameOver;
  Ref<GameOver2> gameOver2;
  Ref<Object> mBtnPause, mFireBtn, mLoading, mGuildNode, mBlackGo;
  Ref<Object> mPauseGo, mRebornGo, mWinloseGo, mGameOver1Go, mGameOver2Go;

  // The stage being played.
  int mNowBarrier = 0;  // Its chapter.
  int mNowLayer = 0;    // Its number in the chapter, from 0.
  int curMapId = 0;
  const MapConfig* curMapConfig = nullptr;  // None in the tutorial.
  bool isWin = false;
  bool bAllInit = false;  // All waves are out.
  Ref<Object> mPlayerTank;
  Ref<Object> mPlayerBase;
  Vec3 mBasePos;
  // The base's ring: left side upward, right side upward, top left, top right.
  std::array<Ref<Object>, kRingSize> mBaseBrick;
  std::string mObjName;             // The ring's template.
  std::vector<Ref<Object>> bricks;  // Those that may yet hide an item or a storm.
  std::vector<int> freeList;        // The indexes of the cells that are still free.
  std::vector<Vec3> allDoorsPos;
  std::vector<Ref<Object>> allMines;
  int genItem = 0;  // Item drops left.
  int randIns = 0;  // The quarter of the field that RandomOnePos draws from next.

  static constexpr Vec3 GetMapPos(Vec2 pos) { return grid::PointOf(pos); }
  static constexpr Vec2 GetGirdPos(Vec3 pos) { return grid::CellAt(pos.xy()); }
  const MapConfig* GetCurMapConfig() const { return curMapConfig; }
  // In an arcade run, a map with a box is built as a box stage: the box in place of enemies.
  bool IsBoxStage() const;
  // Every wave is out, nothing ordered is still on its way and no enemy is left. The exit shows,
  // and the top edge lets the player's tank through to it, exactly while this holds.
  bool IsExitOpen() const;

  // director.cpp: starting a build.
  void ResetBarrier(bool bNewStart);
  void ShakeCamera();

  // map_building.cpp: a stage from its layout. Here `mapId` counts from 0.
  void DefaultCreateMap(int mapId, bool bNewStart);
  void CreateCoinBrick();
  void CreateMapItem(int mapId);

  // fixed_maps.cpp
  void CreateBoxStage(bool bNewStart);
  void CreateGuildMap();

  // placing_forces.cpp: the player's side and the pick-ups.
  void CreatePlayerTanks(const std::string& Objname, Vec3 Pos, bool bNewStart);
  void CreateFriendly(const std::string& Objname, Vec3 Pos);
  void CreateNormalFriendly(int tanktype, int index);
  void AddItem(int itemIndex, Vec3 position);
  void AddItemPos(int itemIndex, float x, float y);

  // placing_obstacles.cpp
  Object* CreateObstaclesEx(const std::string& Objname, Vec2 Pos, Vec2 size, ObstacleType type);
  Object* CreateObstacles(const std::string& Objname, Vec3 Pos, ObstacleType type);
  Object* CreateStabballObstacles(const std::string& Objname, Vec2 Pos, ObstacleType type,
                                  float damage);
  void CreateGrassEx(const std::string& Objname, Vec2 Pos);
  void CreateGrass(const std::string& Objname, Vec3 Pos, int mi, int mj);
  void CreateDoor(const MapConfig& config, const std::string& Objname, Vec2 Pos1, int index,
                  int group);
  void CreateDrum(const std::string& Objname, Vec2 Pos);
  void CreatePropBox(const std::string& Objname, Vec3 Pos);

  // base_ring.cpp: the base and its walls.
  void CreateBaseEx(const std::string& Objname, Vec2 Pos, Vec2 size);
  void CreateBase(const std::string& Objname, Vec3 Pos);
  void CreateBaseBrickEx(const std::string& Objname, Vec2 Pos, Vec2 size, Vec2 basesize);
  void CreateBaseBrick(const std::string& Objname, Vec3 Pos);
  // Gives the ring a kind; with `bRecorvery`, broken walls are built again.
  void EnhancedBase(ObstacleType benhance, bool bRecorvery);
  // Closes the ring's last gaps and clears the enemy tanks around the base.
  void Reborn(const std::string& Objname);
  // Destroys the enemy tanks that reach into the base's surroundings or its ring.
  void ClearAroundBase();
  // The kind of the ring's walls now: that of a running upgrade, or the plain one.
  static ObstacleType RingWallKind();

  // waves.cpp and placing_enemies.cpp
  Routine AddDefaultEx(float time, const MapConfig& config, const MapConfig& buildconfig);
  Routine CreateAmyTanksEx(std::string Objname, Vec2 Pos, float time);
  Routine CreateAmyTanks(std::string Objname, Vec3 Pos, float time);
  Routine CreateBossEx(std::string Objname, Vec2 Pos, float time);
  Object* PlaceEnemyTank(const std::string& name, Vec3 position);
  Object* PlaceBoss(const std::string& name, Vec3 position);
  Object* CreateAmyBatterysEx(const std::string& Objname, Vec2 Pos);
  Object* CreateAmyBatterys(const std::string& Objname, Vec3 Pos);

  // battle_flow.cpp
  void Win();
  void GameOver();
  void HidPause();
  Routine HideLoading();
  void BGMusic();
  void BGMusic2();
  void ShowCoin(int addMoney);
  void DealAndroidInput();

  // In hazards/: mines, missile strikes, random cells, item drops and the storm.
  void CreatMine();
  void RememoveMine(Object& go);
  void CreatDaodan();
  void OnDaodanDown(Object& go);
  void CreateDaoDanSkill();
  Vec3 RandomOnePos();
  Vec3 RandomOnePosNearPlayer();
  void CreateOneItem();
  Routine CreateStomTornado();
  void CreateElectroTornado(const std::string& Objname, float Pos_x, float Pos_y, float Pos_z);

 private:
  static constexpr const char* kBattleMusic = "新模式关卡战斗背景音乐";
  static constexpr const char* kBossMusic = "bgm_boss2";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void ShowBackdrop();
  void PlaceCells(const MapConfig& layout, bool new_start);
  void PlaceOnFreeCells(const MapConfig& config);
  void PutCameraAt(Vec2 point);
  Routine SendTutorialTanks();
  Object* PlaceBlock(const std::string& name, Vec3 position, ObstacleType type);
  void PlaceBase(const std::string& ring_template, Vec3 position);
  void ForgetBrokenWalls();
  ObstaclesData* RebuildWall(size_t slot, const std::string& name, ObstacleType type);
  void HoldBack(size_t slot, ObstaclesData& wall, std::vector<Ref<Trigger>> bodies);
  void RaiseWaitingWalls();
  // The ring with the base inside it, as they lie in the world.
  Patch RingShape() const;

  // A slot of the ring that a revival found taken. Its wall comes up once no tank stands in `box`,
  // and the bodies that it found there, which break walls of `kind` by touch, have left the ring.
  struct HeldWall {
    Box box;
    std::vector<Ref<Trigger>> bodies;
    ObstacleType kind = ObstacleType::BaseWall;
  };

  std::array<Vec3, kRingSize> ring_places_;
  std::array<std::optional<HeldWall>, kRingSize> waiting_walls_;
  int arriving_ = 0;  // Tanks and bosses that are ordered and have not landed yet.
  Ref<Object> backdrop_;
  const Blueprint* backdrop_template_ = nullptr;
};

}  // namespace redoubt
