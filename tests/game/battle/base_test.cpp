#include "game/battle/base.h"

#include <algorithm>
#include <array>
#include <functional>

#include "battle_test.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/battle/hazards/storm.h"
#include "game/bosses/boss_move.h"
#include "game/enemies/enemy_bullet.h"
#include "game/ui/battle/revive_screen.h"
#include "playtest/boss_staging.h"

namespace redoubt {
namespace {

class BaseTest : public BattleTest {
 protected:
  static BaseData& Base() { return Director().mPlayerBase->Require<BaseData>(); }
  static ObstaclesData& Wall(size_t slot) {
    return Director().mBaseBrick[slot]->Require<ObstaclesData>();
  }
  // Where the walls stand, slot by slot.
  static std::vector<Vec2> Ring() {
    std::vector<Vec2> places;
    for (const Object* wall : Director().mBaseBrick) {
      if (wall != nullptr && wall->active()) places.push_back(wall->position().xy());
    }
    return places;
  }

  // Runs until `done` and gives how many walls stand then. A wall that stands must not break.
  int WatchRing(const std::function<bool()>& done, double seconds) {
    std::array<bool, CreateMap::kRingSize> stood{};
    int standing = 0;
    const auto look = [&] {
      standing = 0;
      for (size_t slot = 0; slot < stood.size(); ++slot) {
        const Object* wall = Director().mBaseBrick[slot];
        const bool stands = wall != nullptr && wall->active() && World().HoldsFixed(*wall);
        EXPECT_FALSE(stood[slot] && !stands) << "Wall " << slot << " broke.";
        stood[slot] = stands;
        standing += stands;
      }
    };
    look();
    EXPECT_TRUE(game.RunUntil(
        [&] {
          look();
          return done();
        },
        seconds));
    return standing;
  }

  // Whether nothing of `body` lies in the ring or on the base.
  static bool OutOfRing(const Object& body, Vec2 size) {
    const Rect ring{grid::PointOf({5, 0}).xy() - grid::kCellSize / 2,
                    grid::PointOf({8, 2}).xy() + grid::kCellSize / 2};
    return !Rect::Around(body.position().xy(), size).Overlaps(ring);
  }

  void Revive() { Director().mEndBG->Require<EndScene>().Reborn(); }

  // A storm that stands where it is put.
  static ElectroTornado& PlaceStorm(Vec2 point) {
    Director().CreateElectroTornado("ElectroTornado", point.x, point.y, 0);
    auto& storm = *Driver::All<ElectroTornado>().front();
    storm.mSpeed = 0;
    return storm;
  }
};

TEST_F(BaseTest, EachHarmfulShotCostsOnePointAndTheLastOneLosesTheBattle) {
  Player().SetTalentLevel(TalentId::BaseHp, 2);
  StartBattle(game);
  const Object& base = Base().object();
  Shoot(base, AmyBulletType::BreakBrick);
  Shoot(base, PlayerBulletType::Allied);
  EXPECT_EQ(Base().mHp, 3);
  Shoot(base, AmyBulletType::Normal, 5);
  Shoot(base, PlayerBulletType::Normal, 5);
  EXPECT_EQ(Base().mHp, 1);
  EXPECT_TRUE(Player().canOper);

  Shoot(base, AmyBulletType::Normal);
  EXPECT_FALSE(Base().mSprite->active());
  EXPECT_FALSE(Player().canOper);
  EXPECT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
}

TEST_F(BaseTest, CannotBeHitOnceTheStageIsWon) {
  StartBattle(game);
  ASSERT_TRUE(WinStage(game));
  Shoot(Base().object(), AmyBulletType::Normal);
  EXPECT_EQ(Base().mHp, 1);
}

TEST_F(BaseTest, AnUpgradeRebuildsEachWallInItsOwnPlaceButNotUnderATank) {
  StartBattle(game, DrawMap({"B"}));
  const std::vector<Vec2> whole = Ring();
  ASSERT_EQ(whole.size(), 8);
  // With an older brick free as well, each slot is handed the instance of another.
  for (size_t slot : {1, 2, 3, 6, 7}) Wall(slot).mHp = 0;
  Made("Brick1").front()->Require<ObstaclesData>().mHp = 0;
  game.Frame();
  Director().EnhancedBase(ObstacleType::Stone, true);
  EXPECT_EQ(Ring(), whole);

  Wall(0).mHp = 0;
  game.Frame();
  PlacePlayer({4.5, 0});
  Director().EnhancedBase(ObstacleType::Stone, true);
  Director().EnhancedBase(ObstacleType::Iron, true);
  game.Frame();
  EXPECT_EQ(Ring(), std::vector(whole.begin() + 1, whole.end()));
}

TEST_F(BaseTest, AWallTakesTheKindOfEachUpgradeAndIsPlainAfterIt) {
  StartBattle(game);
  ObstaclesData& wall = Wall(6);
  PlayerRecord().SetEnhance(ObstacleType::Stone, 5);
  Shoot(wall.object(), AmyBulletType::Normal);
  Shoot(wall.object(), PlayerBulletType::Normal);
  EXPECT_EQ(wall.mHp, wall.mMaxHp);
  EXPECT_TRUE(wall.mStone->active());

  PlayerRecord().SetEnhance(ObstacleType::Iron, 1);
  Shoot(wall.object(), AmyBulletType::BreakStone);
  EXPECT_TRUE(wall.mIron->activeInScene());

  game.Run(1.5);
  EXPECT_TRUE(wall.mNormal->active());
  Shoot(wall.object(), AmyBulletType::Normal);
  EXPECT_EQ(wall.mHp, wall.mMaxHp - 1);
}

TEST_F(BaseTest, UpgradedWallsComeBackAsPlainBricksInTheNextBuild) {
  StartBattle(game, MapAboveHome({"BBBB"}));
  PlayerRecord().SetEnhance(ObstacleType::Iron, 60);
  ASSERT_TRUE(WinStage(game));
  // Now the bricks come first, and get the instances that were walls.
  UseMap(Director().curMapId, DrawMap({"BB        BB", "BB P      BB"}));
  Restart();
  for (const Object* object : Made("Brick1")) {
    const auto& block = object->Require<ObstaclesData>();
    const bool in_ring = std::abs(object->position().x) < 200;
    EXPECT_EQ(block.mType, in_ring ? ObstacleType::BaseWall : ObstacleType::Brick);
    EXPECT_EQ(block.needDamage, 1);
    EXPECT_TRUE(block.mNormal->active() && !block.mIron->active());
  }
}

// The tanks that broke in through the ring are held where they stand while the revive screen shows.
TEST_F(BaseTest, ARevivalRestoresItAndAllItsWallsAndClearsTheTanksAroundIt) {
  StartBattle(game);
  const std::vector<Vec2> whole = Ring();
  Wall(0).mHp = Wall(3).mHp = Wall(7).mHp = Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
  const Object& left = PlaceEnemy("GreenHeavyTank", {5, 0});
  // In the right wall's place by a few units, and just outside the area around the base.
  const Object& right = PlaceEnemy("GreenHeavyTank", {8.98F, 0});
  const Object& far = PlaceEnemy("GreenHeavyTank", {6, 8});

  Director().mEndBG->Require<EndScene>().Reborn();
  game.Frames(2);
  EXPECT_FALSE(left.active());
  EXPECT_FALSE(right.active());
  EXPECT_TRUE(far.active());
  EXPECT_EQ(Player().mAmyNum, 1);
  EXPECT_TRUE(Base().mSprite->active());
  EXPECT_FALSE(Director().mEndBG->active());
  EXPECT_EQ(Ring(), whole);
}

TEST_F(BaseTest, AWallThatARevivalFindsTheTankInComesUpOnceTheTankHasLeft) {
  StartBattle(game);
  const std::vector<Vec2> whole = Ring();
  Wall(6).mHp = 0;
  game.Frame();
  PlacePlayer({6, 3.15F});  // Into the gap from above, by a few units.
  PlayerRecord().SetEnhance(ObstacleType::Stone, 60);
  Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));

  Director().mEndBG->Require<EndScene>().Reborn();
  game.Run(1);
  EXPECT_EQ(Ring().size(), 7);
  Drive(game, MoveDir::Up, 0.3);
  game.Frame();
  EXPECT_EQ(Ring(), whole);
  EXPECT_TRUE(Wall(6).mStone->active());
}

// The first boss, as its fire has just taken the base: whatever ring it stands on waits for it.
TEST_F(BaseTest, AWallThatARevivalFindsABossOnComesUpOnceTheBossHasLeftTheRing) {
  // 150 above the base, and at the bottom of its range, where it covers the whole ring.
  for (const float row : {2.0F, 0.0F}) {
    StartBattle(game);
    Object& boss = PlaceBoss(1, {6.5F, row});
    game.Frames(2);
    ASSERT_LT(Ring().size(), 2) << row;
    Base().mHp = 0;
    ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
    Calm(boss.Require<BossFire>());
    auto& mover = boss.Require<AmyBossMove>();
    mover.mDir = DirCode::Right;
    mover.mChangeDirTime = 0;

    Revive();
    // An upgrade that begins meanwhile leaves the walls to come up in their own time.
    PlayerRecord().SetEnhance(ObstacleType::Stone, 60);
    const Vec2 size{370, 350};
    WatchRing([&] { return OutOfRing(boss, size); }, 6);
    EXPECT_EQ(WatchRing([] { return Ring().size() == CreateMap::kRingSize; }, 0.1), 8) << row;
    game.Frame();
    for (size_t slot = 0; slot < CreateMap::kRingSize; ++slot)
      EXPECT_TRUE(Wall(slot).mStone->active());
    EXPECT_GT(Base().mHp, 0);
  }
}

// It has rolled down the base's column, through the top of the ring and into the base.
TEST_F(BaseTest, AWallThatARevivalFindsASpikedBallOnComesUpOnceTheBallHasLeftTheRing) {
  StartBattle(game);
  const auto& ball =
      *Director()
           .CreateStabballObstacles("Stabball", {6.5F, 10}, ObstacleType::SpikedBall, 1)
           ->Get<Stabball>();
  ShootAt(ball.object(), DirCode::Down);
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 5));
  ASSERT_EQ(Ring().size(), 6);

  Revive();
  const Vec2 size{88, 88};
  WatchRing([&] { return ball.mDir == DirCode::Up && OutOfRing(ball.object(), size); }, 2);
  EXPECT_EQ(WatchRing([] { return Ring().size() == CreateMap::kRingSize; }, 0.1), 8);
  EXPECT_GT(Base().mHp, 0);
}

TEST_F(BaseTest, AWallThatARevivalFindsTheStormOnComesUpOnceTheStormHasLeftTheRing) {
  StartBattle(game);
  const Vec3 top = Wall(6).object().position();
  Director().CreateElectroTornado("ElectroTornado", top.x, top.y, top.z);
  auto& storm = *Driver::All<ElectroTornado>().front();
  storm.mDir = DirCode::Up;
  storm.mChangeDirInterval = 1e6F;
  game.Frames(2);
  ASSERT_EQ(Ring().size(), 7);
  Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));

  Revive();
  const Vec2 size{130, 130};
  WatchRing([&] { return OutOfRing(storm.object(), size); }, 1);
  EXPECT_EQ(WatchRing([] { return Ring().size() == CreateMap::kRingSize; }, 0.1), 8);
}

// The storm breaks plain walls by touch, but not stone or iron.
TEST_F(BaseTest, AWallHeldBackForTheStormComesUpWithAnUpgradeThatTheStormCannotBreak) {
  StartBattle(game);
  const Vec2 top = grid::PointOf({6, 2}).xy();
  const ElectroTornado& storm = PlaceStorm(top);
  game.Frames(2);
  ASSERT_EQ(Ring().size(), 7);
  Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));

  Revive();
  game.Frames(2);
  ASSERT_EQ(Ring().size(), 7);
  PlayerRecord().SetEnhance(ObstacleType::Iron, 60);
  EXPECT_EQ(WatchRing([] { return Ring().size() == CreateMap::kRingSize; }, 0.1), 8);
  game.Run(1);
  ASSERT_EQ(storm.object().position().xy(), top);
  ASSERT_EQ(Ring().size(), 8);
  EXPECT_TRUE(Wall(6).mIron->active());
}

// A wall waits for what has come onto its place while it waited for something else.
TEST_F(BaseTest, AWallThatWaitsForATankWaitsTooForTheStormThatCameMeanwhile) {
  StartBattle(game);
  Wall(6).mHp = 0;
  game.Frame();
  PlacePlayer({6, 3.15F});
  Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
  Revive();
  game.Frame();
  ElectroTornado& storm = PlaceStorm(grid::PointOf({6, 2}).xy());
  game.Frame();

  Drive(game, MoveDir::Up, 0.3);
  int frames = 0;
  EXPECT_EQ(WatchRing([&] { return ++frames >= 30; }, 1), 7);
  storm.CentreOn(grid::PointOf({6, 8}).xy());
  EXPECT_EQ(WatchRing([] { return Ring().size() == CreateMap::kRingSize; }, 0.1), 8);
}

// What a revival held back belongs to its battle: the next one puts up its own ring.
TEST_F(BaseTest, AWallStillHeldBackAtTheWinDoesNotComeUpInTheNextBuild) {
  StartBattle(game);
  PlaceStorm(grid::PointOf({6, 2}).xy());
  game.Frames(2);
  Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
  Revive();
  game.Frame();
  ASSERT_EQ(Ring().size(), 7);
  ASSERT_TRUE(WinStage(game));

  Restart();
  game.Frame();
  const Vec3 top = Wall(6).object().position();
  const auto walls = std::ranges::count_if(Driver::ShownObjects(), [&](const Object* object) {
    return object->Get<ObstaclesData>() != nullptr && object->position() == top;
  });
  EXPECT_EQ(walls, 1);
}

// A shot in flight is no body that stays: the wall that comes up takes it, and spares the base.
TEST_F(BaseTest, AShellOnTheRingAtARevivalBurstsOnTheWallThatComesUp) {
  StartBattle(game);
  Wall(6).mHp = Base().mHp = 0;
  ASSERT_TRUE(game.RunUntil([] { return Director().mEndBG->active(); }, 2));
  const Vec2 top = grid::PointOf({6, 2}).xy();
  SpawnPooled<AmyTankBullet>("AmyTanksBullet/Shell", top, Director().mAmyTankBG)
      ->Launch(top, DirCode::Down);

  Revive();
  game.Run(0.5);
  EXPECT_EQ(Base().mHp, 1);
  EXPECT_EQ(Wall(6).mHp, Wall(6).mMaxHp - 1);
}

}  // namespace
}  // namespace redoubt
