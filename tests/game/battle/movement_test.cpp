// The collision world, portals and the camera.

#include "battle_test.h"
#include "engine/draw/camera.h"
#include "game/battle/short_lived.h"
#include "game/enemies/roaming_tank.h"

namespace redoubt {
namespace {

using MovementTest = BattleTest;

Vec2 PlayerPoint() { return Director().mPlayerTank->position().xy(); }
Vec2 CameraPoint() { return Director().mMainCamera->position().xy(); }

// A mover that takes another off the field in the middle of a step.
class Remover final : public TankMover {
 public:
  // May be left empty, in which case the mover only counts its steps.
  Ref<Object> victim;
  int moves = 0;

  void Move() override {
    // Counted before the removal, so that a mover that takes itself off the field still shows this
    // step.
    ++moves;
    if (victim) MyCollider2DClass::Instance().RemoveMover(*victim);
  }
  void JudgeDontMove(const FixedList&) override {}
  void JudgeMove(const MoverList&) override {}
  float speed() const override { return 0; }
};

TEST(BoxTest, TouchingEdgesOverlap) {
  const Box box{{0, 0}, {100, 60}};
  // A box is a middle and a full size. The half sizes add up to 50 + 25 = 75 and 30 + 10 = 40,
  // just the distances here, so the corners touch. Half a unit more on either axis parts them.
  EXPECT_TRUE(box.Overlaps({{75, 40}, {50, 20}}));
  EXPECT_FALSE(box.Overlaps({{75.5F, 40}, {50, 20}}));
  EXPECT_FALSE(box.Overlaps({{75, -40.5F}, {50, 20}}));
}

TEST_F(MovementTest, ATankFitsALaneTwoRowsHighAndStopsAtIron) {
  // The strings are rows 7 down to 4. Iron closes rows 7 and 4 over columns 0 to 5, which leaves
  // rows 5 and 6 as the lane, and the single iron block in column 8 reaches into its upper half.
  StartBattle(game, MapAboveHome({"IIIIII", "        I", "", "IIIIII"}));
  PlacePlayer({0, 5.5});
  Drive(game, MoveDir::Right, 3);
  // The distance between the two middles, less half the block's width and half the tank's, is the
  // free space left between them.
  const float gap =
      grid::PointOf({8, 6}).x - PlayerPoint().x - (123 + PlayerMover().mTankWidth) / 2;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 20);
}

TEST_F(MovementTest, RemovingAMoverInMidStepSkipsItAndNoOther) {
  StartBattle(game);
  std::vector<Remover*> movers;
  for (int i = 0; i < 4; ++i) {
    movers.push_back(&Object::Create("Mover").Add<Remover>());
    World().AddMover(*movers.back());
  }
  movers[0]->victim = &movers[0]->object();
  movers[1]->victim = &movers[2]->object();
  game.Frame();
  std::vector<int> moves;
  for (const Remover* mover : movers) moves.push_back(mover->moves);
  // The first mover removes itself during its own turn, and the second removes the third before
  // that one's turn. The fourth must still get its step, although the list has lost two entries
  // ahead of it.
  EXPECT_EQ(moves, (std::vector{1, 1, 0, 1}));
}

// Tanks test where the others are going in the same step, and commit only when all have tested: a
// close column drives on as one even when its last tank was registered first, and halts as one when
// its first tank meets iron. Of two tanks that would run into each other the first gives way, which
// leaves the second room for its step.
TEST_F(MovementTest, TanksTestAgainstWhereTheOthersAreGoing) {
  StartBattle(game);
  constexpr float kSpeed = 120;  // Two units a step.
  const auto tank = [](Vec2 cell, DirCode dir) -> RoamingTank& {
    return Steer(PlaceEnemy("BlueLightTank", cell), dir, kSpeed);
  };
  const auto point = [](const RoamingTank& mover) { return mover.object().position().xy(); };

  RoamingTank& rear = tank({6, 14}, DirCode::Down);
  RoamingTank& front = tank({6, 12}, DirCode::Down);
  // The rear tank has 1 unit of room and takes steps of 2. Tested against the place where the
  // front tank stands now, it would be blocked at once.
  rear.PlaceAt(front.object().position() + Vec3{0, front.mTankHeight + 1, 0});
  PlaceBlock("Iron1", {6, 8}, ObstacleType::Iron);
  const float gap = point(rear).y - point(front).y;
  game.Run(1);
  EXPECT_EQ(rear.mDir, DirCode::Down);
  EXPECT_EQ(front.mDir, DirCode::Down);
  EXPECT_LT(point(front).y, grid::PointOf({6, 12}).y - 100);
  EXPECT_FLOAT_EQ(point(rear).y - point(front).y, gap);
  // A blocked tank turns, so a changed direction marks the moment when the column meets the iron.
  // The unchanged gap then shows that neither tank took a step without the other.
  ASSERT_TRUE(game.RunUntil([&] { return rear.mDir != DirCode::Down; }, 3));
  EXPECT_FLOAT_EQ(point(rear).y - point(front).y, gap);

  KillEnemies();
  game.Frame();
  RoamingTank& left = tank({3, 12}, DirCode::Right);
  RoamingTank& right = tank({3, 12}, DirCode::Left);
  // With 3 units between them, two steps of 2 would make the tanks overlap by 1. The left one was
  // registered first and stays, so the right one can take its step and 1 unit remains.
  right.PlaceAt(left.object().position() + Vec3{left.mTankWidth + 3, 0, 0});
  const Vec2 left_start = point(left);
  const Vec2 right_start = point(right);
  game.Frame();
  EXPECT_EQ(point(left), left_start);
  EXPECT_EQ(point(right), right_start - (Vec2{2, 0}));
}

TEST_F(MovementTest, NothingMovesOnceTheStageIsWon) {
  StartBattle(game);
  ASSERT_TRUE(WinStage(game));
  const Vec2 player = PlayerPoint();
  const Object& enemy = PlaceEnemy("BlueLightTank", {6, 12});
  Drive(game, MoveDir::Down, 1);
  EXPECT_EQ(PlayerPoint(), player);
  EXPECT_EQ(enemy.position(), grid::PointOf({6, 12}));
}

TEST_F(MovementTest, APortalSendsATankOnceAndBackOnlyAfterASecond) {
  StartBattle(game, MapAboveHome({" 1        1", "", "", ""}));
  const Vec2 near = grid::PointOf({1, 7}).xy();
  const Vec2 far = grid::PointOf({10, 7}).xy();
  PlacePlayer({1, 7});
  game.Frames(5);
  EXPECT_EQ(PlayerPoint(), far);
  EXPECT_EQ(Driver::All<TranslateControl>().size(), 1);
  game.Run(2);
  EXPECT_EQ(PlayerPoint(), far) << "Standing on a portal is not entering it.";
  EXPECT_TRUE(Driver::All<TranslateControl>().empty());

  // Two seconds have passed since the jump, so the portal is ready again, but the tank has to
  // leave it and come back in: up for 0.4 seconds, then down with the key held.
  Drive(game, MoveDir::Up, 0.4);
  game.KeyDown(Key::Down);
  EXPECT_TRUE(game.RunUntil([&] { return PlayerPoint() == near; }, 1));
}

TEST_F(MovementTest, PortalsTakeEnemyTanksButNoBoss) {
  StartBattle(game, MapAboveHome({" 2        2", "", "", "", "", "", " 1        1", "", "", ""}));
  Player().bPause = true;
  const Object& tank = PlaceEnemy("BlueLightTank", {1, 7});
  const Object& boss = PlaceBoss(1, {2, 13});
  // Columns 1 and 2 lie left of the middle and column 10 right of it. Five frames are too few to
  // drive across, so a positive x can only come from the portal.
  game.Frames(5);
  EXPECT_GT(tank.position().x, 0);
  EXPECT_LT(boss.position().x, 0);

  // The flash does not come back with the next life of its tank.
  KillEnemies();
  game.Frame();
  // The pool has to hand out the same object again, or the check for a leftover flash would prove
  // nothing.
  ASSERT_EQ(&PlaceEnemy("BlueLightTank", {6, 20}), &tank);
  EXPECT_TRUE(Driver::All<TranslateControl>().empty());
}

TEST_F(MovementTest, TheCameraFollowsLooselyWithinItsBounds) {
  StartBattle(game);
  // Each row starts from the camera of the row before, so their order matters. The camera moves
  // once the tank is more than 100 units away sideways or 400 up or down: x = -410 is 90 from -500
  // and changes nothing, while {0, 400} pulls it to {-100, 0}. The first and last rows run into
  // the bounds.
  const std::pair<Vec2, Vec2> tank_and_camera[] = {{{-870, -1100}, {-500, -110}},
                                                   {{-410, 280}, {-500, -110}},
                                                   {{0, 400}, {-100, 0}},
                                                   {{-150, 0}, {-100, 0}},
                                                   {{870, 1100}, {500, 86}}};
  for (const auto& [tank, camera] : tank_and_camera) {
    PlayerMover().PlaceAt(tank);
    game.Frame();
    EXPECT_EQ(CameraPoint(), camera);
  }
}

TEST_F(MovementTest, AShakeLastsHalfASecondAndDoesNotHoldTheCameraBack) {
  StartBattle(game);
  const Object& view = Camera::Main()->object();
  Director().ShakeCamera();
  game.Frames(15);
  EXPECT_NE(view.worldPosition().xy(), CameraPoint());

  // This call comes 15 frames into the first shake, and 17 more make 32, just past the 30 of half
  // a second. The view must be at rest by then, so a second call does not prolong a shake.
  Director().ShakeCamera();
  PlayerMover().PlaceAt({300, 0});
  game.Frames(17);
  // The tank at x = 300 pulls the camera to 300 - 100 = 200, even while it shakes. Its height
  // differs by 110 and stays within the 400 allowed.
  EXPECT_EQ(view.worldPosition().xy(), (Vec2{200, -110}));
}

}  // namespace
}  // namespace redoubt
