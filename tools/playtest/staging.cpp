/*
 * Sets up battles in the real battle scene and steers them from outside. A drawn map is turned
 * into the text form that MapConfig reads and stored under a map id; StartStage then fills in the
 * shared player data and opens the scene, which must happen in that order. The placing helpers go
 * through the director of the open scene, so they need a battle to have been started. WinStage and
 * Drive advance the game themselves, while the others only change its state and leave the frames
 * to the caller.
 */
#include "playtest/staging.h"

#include <array>
#include <limits>
#include <string_view>

#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/bosses/boss_data.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/roaming_tank.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/flow/scene_loader.h"
#include "game/framework/object_manager.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr int kBaseColumn = 6;
constexpr int kPlayerColumn = 3;
constexpr int kBaseId = 1;
constexpr int kAlwaysEmpty = -3;
// A point in the field's own units, not a cell, so it goes to PlaceAt without grid::PointOf.
constexpr Vec2 kInTheExit{0, 1350};

// A letter's position is added to the lowest code: E gives kEnemySpawn itself and B, at position
// 4, gives kEnemySpawn + 4. Adding a letter in the middle would shift the codes of those after it.
int CodeOf(char letter) {
  // In the order of their codes, from the lowest.
  constexpr std::string_view kLetters = "EP.HBSIG1234MA";
  const size_t place = kLetters.find(letter);
  return place == kLetters.npos ? kAlwaysEmpty : MapItem::kEnemySpawn + static_cast<int>(place);
}

}  // namespace

MapConfig DrawMap(const std::vector<std::string>& rows) {
  bool has_player = false;
  for (const std::string& line : rows) has_player |= line.find('P') != line.npos;

  std::string text = "#";
  for (size_t row = 0; row < grid::kRows; ++row) {
    // Turns the picture upside down: with three lines, row 0 is rows[2] and row 2 is rows[0]. Rows
    // above the picture are blank, and lines beyond the height of the grid are left out.
    std::string line = row < rows.size() ? rows[rows.size() - 1 - row] : "";
    // Cuts long lines and pads short ones with spaces, which CodeOf turns into kAlwaysEmpty.
    line.resize(grid::kColumns, ' ');
    // Replaces whatever was drawn in that cell, but only if there is no P in any row.
    if (row == 0 && !has_player) line[kPlayerColumn] = 'P';
    text += Concat("\n", row + 1);
    for (int column = 0; column < grid::kColumns; ++column) {
      // The base wins over a letter drawn in column 6 of the bottom row.
      text += Concat(",", row == 0 && column == kBaseColumn ? kBaseId : CodeOf(line[column]));
    }
  }
  MapConfig map;
  map.Read(text, "a drawn map", ConfigManager::Instance().mapObstacles);
  return map;
}

void UseMap(int map_id, const MapConfig& map) {
  // Replaces the shared entry, so later battles on this id get the drawn map too.
  ConfigManager::Instance().mapconfigs[map_id] = map;
}

CreateMap& StartBattle(Driver& game, const MapConfig& map, BattleOptions options) {
  // Has to come first, so that the map is in place when the scene opens.
  UseMap(options.mapId, map);
  return StartStage(game, options);
}

CreateMap& StartStage(Driver& game, BattleOptions options) {
  PlayerData& player = PlayerData::Instance();
  player.SetNeedGuild(false);
  player.gameType = options.type;
  player.gameMode = options.mode;
  player.Barrier = ChapterOf(options.mapId);
  player.NowLayer = player.Layer = StageOf(options.mapId);
  // A new arcade run can only start on a later stage in developer mode.
  const bool was_developer = std::exchange(player.isGm, true);
  game.Open(std::string(kBattleScene));
  // Put back right after Open, so the borrowed flag does not affect the battle that follows.
  player.isGm = was_developer;
  if (options.waitForCover) game.RunUntil([] { return !Director().mLoading->active(); });
  Driver::Get("CoverLift").SetActive(false);  // It would be in the first pictures.
  return Director();
}

CreateMap& Director() { return *CreateMap::instance; }
PlayerMoveAndFire& PlayerMover() { return Director().mPlayerTank->Require<PlayerMoveAndFire>(); }
MainTankAData& PlayerRecord() { return Director().mPlayerTank->Require<MainTankAData>(); }

void PlacePlayer(Vec2 cell) { PlayerMover().PlaceAt(grid::PointOf(cell).xy()); }

void PlacePlayerInExit() { PlayerMover().PlaceAt(kInTheExit); }

Object& PlaceEnemy(const std::string& name, Vec2 cell) {
  return *Director().PlaceEnemyTank(name, grid::PointOf(cell));
}

Object& PlaceTurret(const std::string& name, Vec2 cell) {
  return *Director().CreateAmyBatterysEx(name, cell);
}

Object& PlaceBoss(int number, Vec2 cell) {
  return *Director().PlaceBoss(Concat("Boss", number), grid::PointOf(cell));
}

Object& PlaceAlly(const std::string& name, Vec2 cell) {
  Director().CreateFriendly(name, grid::PointOf(cell).xy());
  // Relies on the new ally being the last in the list of moving things.
  return MyCollider2DClass::Instance().mMoveThings.back()->object();
}

Object& PlaceItem(int index, Vec2 cell) {
  Director().AddItemPos(index, cell.x, cell.y);
  return *Director().mItemsBG->children().back();
}

ObstaclesData& PlaceBlock(const std::string& name, Vec2 cell, ObstacleType type) {
  return Director().CreateObstaclesEx(name, cell, {1, 1}, type)->Require<ObstaclesData>();
}

RoamingTank& Steer(Object& tank, DirCode dir, float speed) {
  auto& mover = tank.Require<RoamingTank>();
  mover.mDir = dir;
  mover.mSpeed = speed;
  // An interval this long never runs out in practice, so the tank keeps its direction.
  mover.mChangeDirInterval = std::numeric_limits<float>::max();
  mover.JudgeState();
  return mover;
}

void ShootAt(const Object& target, DirCode dir, float damage) {
  constexpr float kCloseBy = 130;
  // Steps back from the target against the flight: for Up and a target at (0, 500), the shell
  // starts at (0, 370).
  const Vec2 from = target.position().xy() - Along(dir) * kCloseBy;
  auto& shell =
      *SpawnPooled<NormalBullet>("PlayerTanksBullet/PlayerBullet1", from, Director().mPlayerBG);
  shell.Launch(from, dir);
  shell.object().SetAngle(AngleOf(dir));
  shell.Require<PlayerBulletData>().mDamage = damage;
}

void KillEnemies() {
  for (auto* tank : Driver::All<AmyTanksData>()) tank->mHp = 0;
  for (auto* turret : Driver::All<AmyBatterysData>()) turret->mHp = 0;
  for (auto* boss : Driver::All<AmyBossData>()) boss->mHp = 0;
}

bool WinStage(Driver& game) {
  constexpr double kLongestStage = 120;
  // The condition also kills at each test, so enemies that arrive later fall too and the count can
  // reach zero.
  const auto exit_is_open = [] {
    KillEnemies();
    return Director().mEnterBG->active() && PlayerData::Instance().mAmyNum <= 0;
  };
  if (!game.RunUntil(exit_is_open, kLongestStage)) return false;
  PlacePlayerInExit();
  return game.RunUntil([] { return Director().isWin; }, 1);
}

void Drive(Driver& game, MoveDir dir, double seconds) {
  constexpr std::array kKeys{Key::Up, Key::Down, Key::Left, Key::Right};
  // The directions are numbered from 1 in the order of kKeys. A value outside the four makes at()
  // throw.
  const Key key = kKeys.at(static_cast<size_t>(dir) - 1);
  game.KeyDown(key);
  game.Run(seconds);
  game.KeyUp(key);
  // Gives the game a frame to notice that the key is up.
  game.Frame();
}

}  // namespace redoubt
