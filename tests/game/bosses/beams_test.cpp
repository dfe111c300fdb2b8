// What a warning or a beam shows is what the beam hurts, wherever it points.

#include <set>

#include "engine/contact/trigger.h"
#include "engine/draw/sprite_view.h"
#include "game/bosses/arena.h"
#include "game/bosses/shots/storm_orb.h"
#include "game/enemies/roaming_tank.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {
namespace {

using Area = std::vector<Patch>;

constexpr Vec2 kMiddleCell{6, 12};
// In each quadrant, far in a corner, and straight below.
constexpr Vec2 kTargets[] = {{600, 700}, {-700, 300}, {-500, -600}, {860, -1120}, {0, -500}};
constexpr float kOutline = 4;
// Allowed around the bolt in place of kOutline, because its picture reaches further beyond the
// area that hurts.
constexpr float kBoltGlow = 12;

// Turns pictures and triggers alike into patches in field coordinates, so that one comparison
// serves warnings, columns and bolts at any angle.
class Beams : public Arena {
 protected:
  // Parts that are not shown are left out, so the area can be empty. Each path must exist.
  static Area Pictures(const Object& object, std::initializer_list<const char*> paths) {
    Area area;
    for (const char* path : paths) {
      const Object& picture = *object.Find(path);
      if (!picture.activeInScene()) continue;
      area.push_back(picture.toWorld().Apply(picture.Require<SpriteView>().Bounds()));
    }
    return area;
  }
  // A trigger that is not running hurts nothing and gives an empty area, whatever its shape.
  static Area Hurts(const Object& shot) {
    const auto& trigger = shot.Require<Trigger>();
    return trigger.running() ? Area{trigger.Shape()} : Area{};
  }

  // Every point of the field that lies in one area lies in the other too, give or take `slack`.
  static void ExpectSame(const Area& shown, const Area& hurt, float slack = kOutline) {
    // A point is tested as a tiny patch, and a distance below 0 means that it lies inside. An
    // empty area leaves 1e9, which is far from everything.
    const auto gap = [](const Area& area, Vec2 point) {
      float nearest = 1e9F;
      for (const Patch& patch : area) {
        nearest = std::min(nearest, patch.DistanceTo({point, {0.1F, 0}, {0, 0.1F}}));
      }
      return nearest;
    };
    int hurting = 0;
    int unseen = 0;
    int harmless = 0;
    for (float x = -940; x <= 940; x += 13) {
      for (float y = -1220; y <= 1220; y += 13) {
        const float to_shown = gap(shown, {x, y});
        const float to_hurt = gap(hurt, {x, y});
        hurting += to_hurt < 0;
        // With a slack of 4, a hurting point 3 units outside the picture passes and one 5 units
        // outside counts as unseen. The next line asks the same the other way round.
        unseen += to_hurt < 0 && to_shown > slack;
        harmless += to_shown < 0 && to_hurt > slack;
      }
    }
    // Two empty areas would agree at every point, so at least one point has to hurt.
    EXPECT_GT(hurting, 0);
    EXPECT_EQ(unseen, 0);
    EXPECT_EQ(harmless, 0);
  }

  // Waits up to 20 seconds and then insists on a single object of that name, so a leftover from an
  // earlier shot would fail here.
  Object& Await(const std::string& name) {
    EXPECT_TRUE(game.RunUntil([&] { return !Made(name).empty(); }, 20)) << name;
    return Only(name);
  }

  // Follows a column from its warning to its end.
  void ExpectWarnedColumn(const std::string& warning, const std::string& name) {
    // The area is copied now, because the warning may be gone by the time the column stands.
    const Area warned = Pictures(Await(warning), {"Line/Band"});
    const Object& column = Await(name);
    // The waits add up to looks at 0.04, 0.1 and 0.5 seconds. The warning is compared at the last
    // of them, and 0.6 seconds later, at 1.1, the column must have ended.
    for (const double seconds : {0.04, 0.06, 0.4}) {
      game.Run(seconds);
      ExpectSame(Pictures(column, {"Near", "Far"}), Hurts(column));
    }
    ExpectSame(warned, Hurts(column));
    game.Run(0.6);
    EXPECT_TRUE(Made(name).empty());
  }
};

// In these, one pooled warning and one pooled beam serve all the shots.

TEST_F(Beams, TheAimedColumn) {
  BossFire& boss = PutBoss(1, {0, 100});
  const auto fire_at = [&](Vec2 target) {
    SCOPED_TRACE(Concat(target.x, ", ", target.y));
    MoveTankTo(target);
    MakeDue(Calm(boss), BossClock::C);
    // The band's up side points back from the target to the boss, hence the minus sign in the
    // comparison.
    const Vec2 along = Pictures(Await("Warning"), {"Line/Band"})[0].up;
    EXPECT_LT(Distance(-Normalized(along), Normalized(target - boss.position())), 0.001);
    ExpectWarnedColumn("Warning", "Boss1LaserColumn");
  };
  for (const Vec2 target : kTargets) fire_at(target);
  // With the tank on the boss itself there is no direction to aim in, and the warning and the
  // column still have to agree.
  fire_at(boss.position());
}

TEST_F(Beams, TheLaserTanksColumn) {
  for (const DirCode dir : {DirCode::Down, DirCode::Up, DirCode::Left, DirCode::Right}) {
    SCOPED_TRACE(static_cast<int>(dir));
    PlacePlayer(kMiddleCell + Along(dir) * 4);
    Steer(PlaceEnemy("JiguangHeavyTank", kMiddleCell), dir);
    ExpectWarnedColumn("Warning2", "Boss1LaserColumn");
    // The tank has to go before the next direction, so that the warning awaited there comes from
    // the new one.
    KillEnemies();
    game.Frame();
  }
}

TEST_F(Beams, AStormOrbsColumns) {
  std::set<float> angles;
  // An orb fires at one of four angles, so new ones are sent out until all four have been seen, or
  // 30 have been tried.
  for (int orb = 0; orb < 30 && angles.size() < 4; ++orb) {
    Object& shot = SpawnBossShot(layer(), "Boss5LaserBall", {100, 200});
    shot.Require<AmyBoss5LaserBallMove>().OnInit(100, 200, 0, 0);
    angles.insert(Await("Warning").rotation().z);
    ExpectWarnedColumn("Warning", "Boss5LaserColumn");
    ReturnToPool(shot);
  }
  EXPECT_EQ(angles.size(), 4U);
}

TEST_F(Beams, TheLaserTurretsBolt) {
  PlaceTurret("LaserBattery", kMiddleCell);
  for (const Vec2 target : kTargets) {
    SCOPED_TRACE(Concat(target.x, ", ", target.y));
    MoveTankTo(target);
    const Area warned = Pictures(Await("Warning"), {"Line/Band"});
    Object& bolt = Await("Laser");
    Area path;
    for (int look = 0; look < 30; ++look) {
      game.Frames(2);
      // The bolt is a short piece in flight. Its areas, taken every second frame for a second,
      // together make up the track that the warning has to cover.
      path.push_back(Hurts(bolt).at(0));
      if (look == 0 || look == 5) ExpectSame(Pictures(bolt, {"Bolt"}), Hurts(bolt), kBoltGlow);
    }
    ExpectSame(warned, path,
               40);  // The first look comes when the bolt has left the turret's middle.
    // Otherwise the next target's wait could end at once with this bolt.
    ReturnToPool(bolt);
  }
}

TEST_F(Beams, TheSwingingColumn) {
  BossFire& boss = PutBoss(2);
  boss.mSkillATime = -100;
  game.Run(0.5);
  // The warning marks the band where the swing starts, so it is compared with the column's first
  // hurting look and not with the later ones.
  const Area warned = Pictures(boss.object(), {"ColumnWarning/Start/Band"});
  const Object& column = Await("Boss2LaserColumn");
  game.Run(0.27);
  ExpectSame(warned, Hurts(column));
  for (int look = 0; look < 3; ++look) {
    game.Run(0.3);
    ExpectSame(Pictures(column, {"Near", "Far"}), Hurts(column));
  }
}

TEST_F(Beams, TheSwingingLaserWarnsFirstAndHurtsOnlyWhileItBurns) {
  BossFire& boss = PutBoss(3);
  const Vec2 pivot = boss.position() - Vec2{0, 80};
  for (int swing = 0; swing < 2; ++swing) {
    MakeDue(Calm(boss), BossClock::C);
    const Object& laser = Await("Boss3RotationLaser");
    EXPECT_TRUE(Hurts(laser).empty());
    int burning = 0;
    for (int look = 0; look < 10; ++look) {
      // The laser turns 7 degrees in each half second, from -125 at the first look to -62 at the
      // tenth, with its middle 2000 units from the pivot.
      const float degrees = -125 + 7 * static_cast<float>(look);
      EXPECT_LT(Distance(laser.position().xy(), pivot + Heading(Radians(degrees)) * 2000), 10);
      // Each side is 0 or 1, so exactly one of the two holds at any look: the warning is shown or
      // the laser hurts.
      EXPECT_NE(Pictures(laser, {"Warning"}).size(), Hurts(laser).size());
      EXPECT_EQ(Pictures(laser, {"Beam"}).size(), Hurts(laser).size());
      // Takes the shape straight from the trigger, because Hurts is empty during the warning, when
      // the picture must already match.
      ExpectSame(Pictures(laser, {"Warning", "Beam"}), {laser.Require<Trigger>().Shape()});
      burning += !Hurts(laser).empty();
      game.Run(0.5);
    }
    EXPECT_GT(burning, 0);
    // Ten looks take 5 seconds. This last bit lets the swing end, so that the next round waits for
    // a new one.
    game.Run(0.1);
  }
}

// From the top right corner the swing covers all the ground to which a tank below could flee.
TEST_F(Beams, TheSwingingLaserLeavesACorneredTankAPlaceToStand) {
  MakeDue(Calm(PutBoss(3, {750, 1030})), BossClock::C);
  const Object& laser = Await("Boss3RotationLaser");
  std::vector<Patch> places;
  // From 880 down to 420 in steps of 20, this gives 24 places of the size of the tank's trigger
  // along the bottom.
  for (float x = 880; x > 400; x -= 20) {
    places.push_back(
        Affine().Apply(Rect::Around({x, -1000}, PlayerRecord().Require<Trigger>().size)));
  }
  const size_t all = places.size();
  while (laser.active()) {
    for (const Patch& beam : Hurts(laser)) {
      // A place is struck off as soon as a beam touches it in any frame, so those left at the end
      // were clear during the whole swing.
      std::erase_if(places, [&](const Patch& place) { return place.Overlaps(beam); });
    }
    game.Frame();
  }
  EXPECT_FALSE(places.empty());
  // Fewer than 12 of the 24 may remain, which shows that the beam does sweep the ground and the
  // gap is not there for want of a swing.
  EXPECT_LT(places.size(), all / 2);
}

}  // namespace
}  // namespace redoubt
