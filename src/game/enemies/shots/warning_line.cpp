#include "game/enemies/shots/warning_line.h"

#include <algorithm>

#include "game/battle/effects/blast_control.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/enemies/shots/laser_column.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {
namespace {

constexpr std::string_view kWarning = "AmyBatteryBullet/Warning";
constexpr float kWarningScaleX = 150;
// A band reaches this far to either side of its middle for each unit of its scale.
constexpr float kReachPerScale = 1.785F;
// Enough to cross the field from any point of it.
constexpr float kShortestReach = 1000 * kReachPerScale;

// Lays a band with its middle on `middle`, and returns its picture, which starts afresh each time.
Object& LayBand(Object* parent, std::string_view path, Vec2 middle, float degrees, Vec2 scale,
                float width = LaserColumn::kWidth) {
  Object& warning = SpawnShot(parent, path, middle);
  warning.SetAngle(degrees);
  Object& line = *warning.Require<BlastControl>().mSprite;
  line.SetPosition({});
  line.SetScale(scale);
  for (Object* band : line.children()) band->SetScale({width / LaserColumn::kWidth, 1, 1});
  return line;
}

// The band starts at the shooter.
Object& LayBandAlong(Object* parent, const Aim& aim, float width) {
  const float reach = std::max(aim.distance, kShortestReach);
  return LayBand(parent, kWarning, aim.from + aim.direction * reach, BeamAngle(aim.direction),
                 {kWarningScaleX, reach / kReachPerScale}, width);
}

}  // namespace

void WarnOfBolt(Object* parent, const Aim& aim) { LayBandAlong(parent, aim, AmyLaser::kWidth); }

void WarnOfAimedColumn(Object* parent, const Aim& aim, Vec2 muzzle) {
  const Vec2 across{-aim.direction.y, aim.direction.x};
  LayBandAlong(parent, aim, LaserColumn::kWidth)
      .SetPosition({Dot(muzzle, across), LaserColumn::kTail - Dot(muzzle, aim.direction)});
}

void WarnOfOrbColumn(Object* parent, Vec2 origin, float degrees) {
  constexpr float kLength = 2000;
  const Vec2 middle = origin + Heading(Radians(degrees - 90)) * (kLength * kReachPerScale);
  LayBand(parent, kWarning, middle, degrees, {kWarningScaleX, kLength})
      .SetPosition({0, LaserColumn::kTail});
}

void WarnOfTankColumn(Object* parent, Vec2 origin, float degrees) {
  LayBand(parent, "AmyBatteryBullet/Warning2", origin, degrees, {100, 1000})
      .SetPosition({0, -1750});
}

}  // namespace redoubt
