/*
 * Decides when a shot, a facing or a mine is worth it, from the Sight alone and without pressing
 * anything. Each candidate is tried in the four directions against where things are or soon will
 * be, and must pass the checks on what lies between and what else might be hit.
 */
#include "playtest/autopilot/gunner.h"

namespace redoubt::pilot {
namespace {

constexpr float kRangeAhead = 1250;
constexpr float kRangeAround = 600;  // A player turns only for what is near.
constexpr Vec2 kGraze{30, 30};       // A shot that would only graze is not taken.
constexpr float kMineRange = 380;
constexpr float kLongestFlame = 900;

}  // namespace

std::optional<DirCode> ChooseShot(const Sight& sight, const Plan& plan, Risk accepted) {
  const Tank& tank = sight.tank;
  // Within one row's spacing of the planned node counts as being there. Only then may the tank dig
  // through bricks.
  const bool arrived = plan.purpose == Plan::Purpose::Attack &&
                       Distance(lattice::PointOf(plan.node), tank.position()) < lattice::kSpacing.y;
  std::optional<DirCode> best;
  float nearest = kEndless;
  for (const Target& target : sight.targets) {
    const bool planned = target.identity == plan.target;
    // A drum is shot at only when the plan asks for it.
    if (target.shielded || (target.kind == Target::Kind::Drum && !planned)) continue;
    for (const DirCode dir : kDirections) {
      const Box shell = ShellFrom(tank.position(), dir);
      const float ahead = Dot(target.box.centre - shell.centre, Along(dir));
      if (ahead < 0) continue;
      // Aims at where the target will be: the age of the Sight, the wind-up and the flight are
      // added up. A target 700 units ahead adds 0.5 seconds of flight at 1400 a second.
      const Box box = target.BoxAfter(sight.age + kWindUpSeconds + ahead / tank.shellSpeed);
      const float gap = Gap(shell, dir, Grown(box, -kGraze));
      const float range = planned || dir == tank.facing ? kRangeAhead : kRangeAround;
      // The nearest target wins, and on a tie the one found first.
      if (gap > range || gap >= nearest) continue;
      const std::optional<int> bricks = BricksBefore(sight, shell, dir, box);
      const bool digging = planned && arrived && dir == plan.aim;
      // No count at all rules the shot out. Bricks in the way are accepted only for the planned
      // target, from the planned place and in the planned direction.
      if (!bricks || (*bricks > 0 && !digging)) continue;
      if (!MayShoot(sight, tank.position(), dir, box, accepted)) continue;
      best = dir;
      nearest = gap;
    }
  }
  return best;
}

DirCode HarmlessFacing(const Sight& sight) {
  const auto risk = [&](DirCode dir) {
    // Automatic fire spares the base's walls.
    const Risk worst = RiskOfShot(sight, sight.tank.position(), dir);
    return worst == Risk::BaseWall ? Risk::None : worst;
  };
  // The present facing is kept if it does no harm, which spares a needless turn; otherwise the
  // direction of least risk is taken.
  if (risk(sight.tank.facing) == Risk::None) return sight.tank.facing;
  return std::ranges::min(kDirections, {}, risk);
}

bool IsGoodPlaceForMine(const Sight& sight) {
  const Box mine{sight.tank.position(), {60, 60}};
  if (Distance(mine.centre, sight.base.centre) < kLongestFlame) return false;
  const auto near_ball = [&](const Obstacle& obstacle) {
    return obstacle.kind == Obstacle::Kind::RestingBall &&
           Distance(obstacle.box.centre, mine.centre) < kMineRange;
  };
  if (std::ranges::any_of(sight.obstacles, near_ball)) return false;
  for (const Target& target : sight.targets) {
    if (target.kind != Target::Kind::Turret && target.kind != Target::Kind::Boss) continue;
    for (const DirCode dir : kDirections) {
      // Shrinking the target by the mine's size means that the mine's centre, not just its edge,
      // must be in line with it: a target 100 wide leaves a core of 40, and (60 + 40) / 2 = 50 is
      // half the target's width.
      const Box core = Grown(target.box, -mine.size);
      if (Gap(mine, dir, core) < kMineRange && BricksBefore(sight, mine, dir, target.box) == 0) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace redoubt::pilot
