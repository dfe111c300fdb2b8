// Whole battles, played with fingers.

#include "battle_test.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "game/battle/base.h"
#include "game/data/data_tool.h"
#include "game/ui/battle/revive_screen.h"

namespace redoubt {
namespace {

// Where the stick finger goes down, and the centre from which Steer measures its offset; the two
// have to agree, or every direction would be skewed.
constexpr Vec2 kThumb{-400, -800};
constexpr int kStickFinger = 0;
constexpr int kFireFinger = 1;

// Drags the stick finger, which GrabControls must have put down before. No frame runs here, so the
// tank answers in the frames that the caller runs next.
void Steer(Driver& game, DirCode dir) { game.Move(kThumb + Along(dir) * 150, kStickFinger); }

// Both fingers stay down until LetGo, so the fire button is held through every Steer in between.
void GrabControls(Driver& game) {
  game.Press(kThumb, kStickFinger);
  game.Press(Driver::PointOf(*Director().mFireBtn), kFireFinger);
  game.Frame();
}

void LetGo(Driver& game) {
  game.Release(kStickFinger);
  game.Release(kFireFinger);
  game.Frame();
}

class BattleFlowTest : public BattleTest {
 protected:
  // Lets a second of game time pass before the tap, so that a panel that has just opened gets time
  // to settle.
  void TapWhenStill(const char* path) {
    game.Run(1);
    game.Tap(path);
  }
  bool Opens(const Object* panel, double seconds = 3) {
    return game.RunUntil([&] { return panel->active(); }, seconds);
  }
  bool LeavesForTheStartScreen() {
    return game.RunUntil([] { return Scenes::ActiveName() == "StartScene1"; });
  }
  // Reads the record of the type and mode now being played, so the same call looks at another
  // entry in an arcade battle or the tutorial.
  static int Unlocked() {
    return DataTool::getInstance().GetUnlockedLevel(Player().gameType, Player().gameMode);
  }
};

TEST_F(BattleFlowTest, ShootThroughBricksKillTheWaveDriveOutAndPlayOn) {
  std::vector<std::string> rows(grid::kRows);
  // Spawn cells and bricks share column 3 with the tank's start cell, so shots fired straight up
  // meet the bricks first and the wave behind them next, without any steering.
  rows[2] = rows[5] = "   E";
  rows[14] = rows[15] = "   B";
  MapConfig map = DrawMap(rows);
  map.lightTankNum = 2;
  UseMap(3, MapAboveHome({"I"}));
  CreateMap& director = StartBattle(game, map, {.type = GameType::Arcade});
  ASSERT_TRUE(game.RunUntil([] { return Player().mAmyNum == 2; }));
  game.Frame();
  // The player's tank still fires and drives with this flag set, as the steps below rely on.
  Player().bPause = true;
  EXPECT_FALSE(director.mEnterBG->active());
  // Set here to be checked again in stage 3: an ability picked up in one battle has to survive
  // Next.
  PlayerRecord().bSpeedUpBullet = true;

  GrabControls(game);
  ASSERT_TRUE(Opens(director.mEnterBG, 15));
  EXPECT_EQ(Made("Brick1").size(), 8) << "Only the base's ring is left.";
  Steer(game, DirCode::Up);
  ASSERT_TRUE(Opens(director.mWinloseGo, 6));
  LetGo(game);
  EXPECT_FALSE(director.mBtnPause->active());
  EXPECT_EQ(Unlocked(), 2);
  EXPECT_FALSE(Player().IsInGame);
  EXPECT_TRUE(Reported("event maxstage mode=1 stageid=2"));

  TapWhenStill("WinPanel/Window/Next");
  EXPECT_EQ(director.curMapId, 3);
  EXPECT_EQ(Player().InGame, 3);
  EXPECT_EQ(Made("Iron1").size(), 1);
  EXPECT_TRUE(Made("Coin").empty());
  EXPECT_TRUE(PlayerRecord().bSpeedUpBullet);
  EXPECT_TRUE(director.mBtnPause->active());
  // No finger is down any more, so after half a second the tank must still stand on its start
  // cell. A stick direction left over from the last stage would have moved it.
  game.Run(0.5);
  EXPECT_EQ(director.mPlayerTank->position().xy(), grid::PointOf({3, 0}).xy());

  ASSERT_TRUE(WinStage(game));
  TapWhenStill("WinPanel/Window/Restart");
  EXPECT_FALSE(director.isWin);
  EXPECT_EQ(director.curMapId, 3);
}

// An empty field is not enough for the exit: the waves must be out as well, and an enemy that
// appears later closes it again.
TEST_F(BattleFlowTest, TheExitShowsOnlyWhileTheFieldIsClear) {
  CreateMap& director = StartBattle(game, DrawMap(), {.waitForCover = false});
  game.Frames(5);
  EXPECT_FALSE(director.mEnterBG->active()) << "The waves are not out yet.";
  ASSERT_TRUE(Opens(director.mEnterBG));
  PlaceTurret("Battery", {12, 5});
  game.Frame();
  EXPECT_FALSE(director.mEnterBG->active());

  // A tank that waits at the closed gate has yet to drive through when it opens.
  Player().bPause = true;
  Drive(game, MoveDir::Up, 4);
  KillEnemies();
  game.Run(0.5);
  EXPECT_FALSE(director.isWin);
  Drive(game, MoveDir::Up, 0.5);
  EXPECT_TRUE(director.isWin);
}

TEST_F(BattleFlowTest, AWinCountsOnceAndAnOldStageUnlocksNothing) {
  // The stage won below is number 2, so a record of 7 must neither drop nor send the event that a
  // new highest stage sends.
  DataTool::getInstance().SetUnlockedLevel(GameType::Stage, GameMode::Hard, 7);
  StartBattle(game);
  PlayerRecord().SetShape(TankShape::Level2);
  ASSERT_TRUE(WinStage(game));
  // WinStage has already won the battle, so this second call must change nothing that the checks
  // below read.
  Director().Win();
  EXPECT_EQ(Player().saveSuperTank, 2);
  EXPECT_EQ(Unlocked(), 7);
  EXPECT_FALSE(Reported("event maxstage mode=1 stageid=2"));
}

TEST_F(BattleFlowTest, TheTankIsRevivedOnceAndThenTheBaseFallsForGood) {
  Player().MoneyUp(500);
  // Pays for the ForCoins button; the second loss in this test then goes straight to a lose panel.
  CreateMap& director = StartBattle(game);
  PlayerRecord().bCanRelive = 0;
  Shoot(*director.mPlayerTank, AmyBulletType::Normal);
  ASSERT_TRUE(Opens(director.mRebornGo));
  TapWhenStill("ForCoins");
  ASSERT_TRUE(game.RunUntil([&] { return !director.mRebornGo->active(); }));
  EXPECT_FALSE(Player().bPause);

  // Turns to the base and shoots it down through its wall.
  GrabControls(game);
  Steer(game, DirCode::Right);
  // Either panel will do, because a loss picks one of the two by chance.
  ASSERT_TRUE(game.RunUntil(
      [] { return Driver::IsShown("LosePanel") || Driver::IsShown("LoseChestPanel"); }));
  LetGo(game);
  EXPECT_TRUE(director.mPlayerBase->Require<BaseData>().mIsDead);
  EXPECT_FALSE(director.mBtnPause->active());
  game.TapKey(Key::Back);
  EXPECT_TRUE(LeavesForTheStartScreen());
  EXPECT_FALSE(Reported("failed level2"));
}

TEST_F(BattleFlowTest, MostLossesGetThePlainPanel) {
  CreateMap& director = StartBattle(game);
  int plain = 0;
  for (int loss = 0; loss < 400; ++loss) {
    director.GameOver();
    ASSERT_NE(director.mGameOver1Go->active(), director.mGameOver2Go->active());
    plain += director.mGameOver2Go->active();
    // Both are hidden again, or a panel from an earlier loss would spoil the next round's check
    // that exactly one is showing.
    director.mGameOver1Go->SetActive(false);
    director.mGameOver2Go->SetActive(false);
  }
  // 280 of 400 is a 70% share. The standard deviation is about 9 (the root of 400 * 0.7 * 0.3), so
  // a margin of 30 allows for more than three of them.
  EXPECT_NEAR(plain, 280, 30);
}

TEST_F(BattleFlowTest, TheBackKeyClosesThePauseMenuAndStaysInTheBattle) {
  CreateMap& director = StartBattle(game);
  game.Tap(*director.mBtnPause);
  ASSERT_EQ(Time::Scale(), 0);
  game.TapKey(Key::Back);
  // Gives a scene change time to happen, so that the check of the scene's name would notice if
  // Back had also left the battle.
  game.Run(1);
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_EQ(Scenes::ActiveName(), "GameSceneNew");
  EXPECT_FALSE(director.mPauseGo->active());
}

TEST_F(BattleFlowTest, TheTutorialCanBeWonAndLeadsToTheStartScreen) {
  game.Open("GuildScene");
  CreateMap& director = Director();
  // The eight walls of the base's ring are made as Brick1 too, so they are counted on top of the
  // map's own 66.
  EXPECT_EQ(Made("Brick1").size(), 8 + 66);
  EXPECT_EQ(Made("Stone1").size(), 16);
  EXPECT_EQ(Made("Grass1").size(), 50);
  ASSERT_TRUE(Opens(director.mGuildNode));
  EXPECT_FALSE(director.mLoading->active());
  EXPECT_EQ(Player().mAmyNum, 6 + 1);
  // Back must not leave the tutorial here: the win that follows needs the battle to be still
  // running.
  game.TapKey(Key::Back);

  ASSERT_TRUE(WinStage(game));
  EXPECT_EQ(Unlocked(), 0);
  TapWhenStill("WinPanel/Window/Next");
  EXPECT_TRUE(LeavesForTheStartScreen());
}

// Where everything on the field is, twice a second through a busy battle.
std::string Replay(uint64_t seed) {
  Driver game({.seed = seed});
  game.Boot();
  std::vector<std::string> rows(grid::kRows, "BB.. GG ..SI..");
  rows[1] = rows[4] = "E  E  E  E  E";
  rows[0] = rows[2] = rows[3] = rows[5] = rows[20] = rows[21] = rows[22] = rows[23] = "";
  rows[10] = "    1        1";
  MapConfig map = DrawMap(rows);
  map.lightTankNum = map.boomTongNum = map.ciBallNum = 2;
  map.paoTaiNum1 = map.paoTaiNum2 = map.paoTaiNum3 = map.StomeNum = map.goldNum = 1;
  for (int kind = 1; kind <= 8; ++kind) map.teshuTanks.Add(kind, 1);
  StartBattle(game, map);
  PlayerRecord().SetProtectorZhao(true, 60);
  // Each harmful shot costs the base one point, so 100 of them keep it standing through many hits
  // while the 60 turns of half a second, 30 seconds in all, are recorded.
  Director().mPlayerBase->Require<BaseData>().mHp = 100;

  GrabControls(game);
  // The thumb has its own generator with a fixed seed, so the fingers do the same in every replay,
  // and a difference between two records comes from the driver's seed alone.
  Generator thumb(7);
  std::string record;
  for (int turn = 0; turn < 60; ++turn) {
    Steer(game, static_cast<DirCode>(thumb.Range(1, 4)));
    game.Run(0.5);
    // Objects are written in the order the driver lists them, so two equal records also mean the
    // same order, not just the same places.
    for (const Object* object : Driver::ShownObjects()) {
      record += Concat(object->name(), object->position().x, ",", object->position().y, " ");
    }
  }
  EXPECT_EQ(game.errors(), std::vector<std::string>());
  return record;
}

TEST(ReplayTest, TheSameSeedAndFingersGiveTheSameBattle) {
  const std::string first = Replay(5);
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both very long records on a
  // failure.
  EXPECT_TRUE(Replay(5) == first);
  EXPECT_TRUE(Replay(6) != first);
}

TEST_F(BattleFlowTest, AnExitThatOpensOverALostBattleWinsOnlyAfterTheRevival) {
  CreateMap& director = StartBattle(game);
  // The turret keeps the exit shut while the player is put at the gate and the base falls. Without
  // it the exit could open in a battle not yet lost, and the tank would win at once.
  PlaceTurret("Battery", {0, 12});
  game.Frame();
  PlacePlayer({6, 25});
  director.mPlayerBase->Require<BaseData>().mHp = 0;
  game.Run(0.2);
  KillEnemies();
  ASSERT_TRUE(Opens(director.mRebornGo));
  EXPECT_TRUE(director.mEnterBG->active());
  EXPECT_FALSE(director.isWin);
  // No drive follows: the tank already stands in the open exit, and the revival alone lets the win
  // go through.
  director.mEndBG->Require<EndScene>().Reborn();
  EXPECT_TRUE(Opens(director.mWinloseGo));
}

}  // namespace
}  // namespace redoubt
