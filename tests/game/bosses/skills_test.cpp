/*
 * Drives the attack clocks of the six bosses and checks what each attack fires, when, and how
 * attacks and freezes get in each other's way. MakeDue brings a clock to the point of firing and
 * returns a reference to a flag that is false while the attack runs, so tests reread it after each
 * step. One table of volleys fixes exact timings, longer fights check that every attack gets its
 * turn, and single tests cover poses, aim and reuse after death.
 */
#include "engine/contact/trigger.h"
#include "game/battle/base.h"
#include "game/battle/grid.h"
#include "game/bosses/arena.h"
#include "game/bosses/boss_4.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/enemies/shots/laser_column.h"

namespace redoubt {
namespace {

using BossSkills = Arena;
using enum BossClock;

// One expectation: once `clock` is due on boss number `boss`, `count` objects named `shot` appear,
// number i at `first` + i * `gap` seconds, and the boss is busy for `lasts` seconds. For the first
// row that means shells at 0.1, 1.1, 2.1, 3.1 and 4.1, and an end at 5.4.
struct Volley {
  int boss;
  BossClock clock;
  std::string shot;
  size_t count;
  double first;
  double gap;
  double lasts;
};

class BossVolley : public Arena, public testing::WithParamInterface<Volley> {};

TEST_P(BossVolley, HasItsCountAndTiming) {
  const Volley& volley = GetParam();
  BossFire& boss = Calm(PutBoss(volley.boss));
  // Keep this a reference: a copy would hold the value from before the attack.
  const bool& idle = MakeDue(boss, volley.clock);

  // The two checks enclose the end of the attack: for `lasts` = 5.4 it must still run at 5.35
  // seconds and be over at 5.5.
  Watch(volley.lasts - 0.05);
  EXPECT_FALSE(idle);
  EXPECT_FALSE(boss.mMove->active());
  Watch(0.15);
  EXPECT_TRUE(idle);
  EXPECT_TRUE(boss.mMove->active());
  // Zero is the released state.
  EXPECT_EQ(boss.Require<AmyBossMove>().mCanMove, 0);

  // The extra half second would bring out a shot too many.
  Watch(0.5);
  const auto& shots = seen[volley.shot];
  ASSERT_EQ(shots.size(), volley.count);
  for (size_t i = 0; i < shots.size(); ++i) {
    // Times are measured from the start of the watch, and the attack begins one step into it.
    EXPECT_NEAR(shots[i].time, Time::kStep + volley.first + volley.gap * static_cast<double>(i),
                0.02)
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossVolley,
                         testing::Values(Volley{1, Fire, "BossShell", 5, 0.1, 1, 5.4},
                                         Volley{1, A, "Boss1Laser", 36, 0, 0.5, 18.5},
                                         Volley{1, B, "Boss1LaserBall", 6, 0, 0, 0.5},
                                         Volley{1, C, "Boss1LaserColumn", 1, 1, 0, 2},
                                         Volley{2, A, "Boss2LaserBall", 3, 0, 1, 3},
                                         Volley{3, B, "Boss3LaserBall", 5, 0, 0.5, 2.8},
                                         Volley{3, C, "Boss3RotationLaser", 1, 0, 0, 5},
                                         Volley{4, C, "Boss1LaserColumn", 1, 1, 0, 2},
                                         Volley{4, D, "Boss4LaserBall", 4, 0, 0, 0.5},
                                         Volley{5, A, "Boss5LaserBall", 4, 0, Time::kStep, 1.07},
                                         Volley{6, A, "Warning6", 5, 0, 0, 0.5}),
                         [](const auto& test) {
                           // Names come out like Boss1A. GoogleTest needs them to be unique, so a
                           // boss and clock pair may stand in only one row.
                           return Concat("Boss", test.param.boss,
                                         static_cast<char>(test.param.clock));
                         });

class BossFight : public Arena, public testing::WithParamInterface<int> {};

// Skills push each other's clocks back, so ill-chosen intervals starve one of them for good.
TEST_P(BossFight, ShowsEveryAttackWithinAMinuteAndSparesTheBase) {
  // Some attacks are listed by what they leave behind: Boss1LaserTrap, for example, stands for a
  // bomb that has flown, burst and left its trap.
  const std::map<int, std::vector<std::string>> attacks = {
      {1, {"Boss1Laser", "Boss1LaserTrap", "Boss1LaserColumn"}},
      {2, {"Boss2LaserBullet", "Boss1LaserTrap", "Boss2LaserColumn"}},
      {3, {"Boss1Laser", "AmyBoss3FireBullet", "Boss3RotationLaser"}},
      {4, {"Boss1Laser", "Boss1LaserTrap", "Boss1LaserColumn", "Boss4LaserBall"}},
      {5, {"Boss5LaserColumn", "Boss5LaserBoom", "Boss1LaserBall", "Boss2LaserColumn"}},
      {6, {"Boss6DaoDan", "AmyBoss3FireBullet", "Boss3RotationLaser"}}};
  PlayerRecord().mHp = 1000;  // Missiles go through the shield.
  const auto& base = Director().mPlayerBase->Require<BaseData>();
  const float whole = base.mHp;
  PutBoss(GetParam(), {0, -400});  // Right above the base.

  Watch(60);

  // For the first boss, with five shells a volley, this means at least five volleys in the minute.
  EXPECT_GE(seen["BossShell"].size(), 25U);
  for (const std::string& attack : attacks.at(GetParam()))
    EXPECT_FALSE(seen[attack].empty()) << attack;
  EXPECT_EQ(base.mHp, whole);
}

TEST_P(BossFight, AFreezeDropsEveryRoutineAndTheFightGoesOnAfterIt) {
  PlayerRecord().mHp = 1000;
  BossFire& boss = Calm(PutBoss(GetParam()));
  std::vector<const bool*> idle;
  // Each clock gets a frame of its own, because a skill that starts pushes back the others; made
  // due together, they would not all be running when the freeze comes.
  for (const BossClock clock : {C, B, A, Fire}) {
    const bool& flag = MakeDue(boss, clock);
    game.Frame();
    // The swinging column has no run flag of its own.
    if (clock != C || boss.Get<SwingingColumnBoss>() == nullptr) idle.push_back(&flag);
  }
  for (const bool* flag : idle) ASSERT_FALSE(*flag);

  PlayerData::Instance().bPause = true;
  // Two seconds are enough for a surviving routine to betray itself: in the volley table shells
  // start at 0.1 seconds and the columns of bosses 1 and 4 at 1.
  Watch(2);
  for (const bool* flag : idle) EXPECT_TRUE(*flag);
  EXPECT_EQ(boss.Require<AmyBossMove>().mCanMove, 0);
  for (const char* shot : {"BossShell", "Boss1LaserColumn", "Boss2LaserColumn"}) {
    EXPECT_TRUE(seen[shot].empty()) << shot;
  }

  PlayerData::Instance().bPause = false;
  Watch(6);
  EXPECT_FALSE(seen["BossShell"].empty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, testing::Range(1, 7));

TEST_F(BossSkills, TheSweepGoesOnceAroundFromStraightDown) {
  BossFire& boss = Calm(PutBoss(1));
  MakeDue(boss, BossClock::A);
  boss.Require<AmyBossData>().mDamage = 3;
  // Bolts come every half second, so a quarter second puts each check midway between two of them,
  // and the last sighting is bolt number i.
  Watch(0.25);
  for (int i = 0; i < 36; ++i) {
    const Object& bolt = *seen["Boss1Laser"].back().object;
    const Vec2 flight = Normalized(bolt.position().xy() - boss.position());
    const auto degrees = static_cast<float>(10 * i);
    // Bolt 0 flies at -90 degrees, straight down, bolt 9 at 0, to the right, and bolt 35 at 260,
    // ten degrees short of a full circle.
    EXPECT_LT(Distance(flight, Heading(Radians(degrees - 90))), 0.001) << i;
    // The remainder makes angles a whole turn apart equal, such as 350 and -10.
    EXPECT_NEAR(std::remainder(bolt.rotation().z - degrees, 360), 0, 0.01) << i;
    EXPECT_EQ(bolt.Require<AmyBulletData>().mDamage, 3);
    Watch(0.5);
  }
}

TEST_F(BossSkills, ASkillThatStartsFirstPushesAnotherOutOfTheSameFrame) {
  BossFire& boss = Calm(PutBoss(1));
  MakeDue(boss, BossClock::A);
  MakeDue(boss, BossClock::B);
  // Both were due in the same frame, but A went first and moved B to somewhere between 8.2 and 8.4
  // seconds from now.
  Watch(8.2);
  EXPECT_TRUE(seen["Boss1LaserBall"].empty());
  Watch(0.2);
  EXPECT_EQ(seen["Boss1LaserBall"].size(), 6U);
}

TEST_F(BossSkills, TheFirePoseWinsOverASkill) {
  BossFire& boss = Calm(PutBoss(1));
  MakeDue(boss, BossClock::Fire);
  MakeDue(boss, BossClock::C);
  // The samples fall at 0.5, 1.5 and 2.5 seconds, all within the 5.4 seconds of the volley and
  // across the 2 seconds that skill C takes.
  for (const double seconds : {0.5, 1.0, 1.0}) {
    Watch(seconds);
    EXPECT_TRUE(boss.mFire->active());
    EXPECT_FALSE(boss.mStoring->active() || boss.mSkill->active() || boss.mMove->active());
  }
}

TEST_F(BossSkills, AFreezeDropsTheSkillAndReleasesTheBoss) {
  BossFire& boss = Calm(PutBoss(1));
  auto& mover = boss.Require<AmyBossMove>();
  mover.mSpeed = 100;
  // Clock and interval are equal, so the skill is due at once.
  boss.mSkillCtime = boss.mSkillCInterval = 6;
  Watch(0.1);
  const Vec2 held = boss.position();
  Watch(0.4);
  PlayerData::Instance().bPause = true;
  Watch(3);
  EXPECT_EQ(boss.position(), held);
  EXPECT_TRUE(seen["Boss1LaserColumn"].empty());

  PlayerData::Instance().bPause = false;
  Watch(0.9);
  // At speed 100, 0.9 seconds make 90 units, so the boss must walk freely from the end of the
  // freeze until the skill comes round again.
  EXPECT_NEAR(Distance(boss.position(), held), 90, 2);
  Watch(1.2);
  EXPECT_EQ(seen["Boss1LaserColumn"].size(), 1U);
}

TEST_F(BossSkills, TheSwingingColumnComesOnlyAtTheStartAndAfterAFreeze) {
  PutBoss(2);
  Watch(1.2);
  const Object& column = Only("Boss2LaserColumn");
  EXPECT_NEAR(column.rotation().z, -45, 0.01);
  Watch(1);
  // From -45 to -5 in one second: the column swings at about 40 degrees a second.
  EXPECT_NEAR(column.rotation().z, -5, 2);
  Watch(20);
  EXPECT_EQ(seen["Boss2LaserColumn"].size(), 1U);

  PlayerRecord().SetTimePaused(true, 0.5F);
  Watch(2);
  EXPECT_EQ(seen["Boss2LaserColumn"].size(), 2U);
}

TEST_F(BossSkills, TheFourthBossKeepsTheAttacksThatItDiedIn) {
  auto& boss = PutBoss(4).Require<AmyBoss4Fire>();
  for (const BossClock clock : {Fire, A, B, C, D}) {
    const bool& idle = MakeDue(boss, clock);
    game.Frame();
    ASSERT_FALSE(idle);
  }
  boss.Require<AmyBossData>().mHp = 0;
  Watch(20);
  const float clock = boss.mSkillATime;

  ASSERT_EQ(&PutBoss(4), &boss);
  // The clock must survive death and rebuild exactly, unlike health, which a rebuilt boss gets
  // back in full.
  EXPECT_EQ(boss.mSkillATime, clock);
  // Without this, shots from the first life would satisfy the checks below.
  seen.clear();
  Watch(60);
  for (const char* shot :
       {"BossShell", "Boss1Laser", "Boss1LaserBall", "Boss1LaserColumn", "Boss4LaserBall"}) {
    EXPECT_FALSE(seen[shot].empty()) << shot;
  }
}

}  // namespace
}  // namespace redoubt
