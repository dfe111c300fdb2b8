/*
 * Predicts what a shell fired from a given point would meet, from the obstacles in a Sight.
 * Everything rests on Gap, the distance to a box along the line of fire, which is kEndless for a
 * box out of the way. RiskOfShot builds the shell, follows it to its first obstacle and rates the
 * worst outcome, with drum chains and split shells included. MayShoot weighs that rating against
 * what the caller accepts.
 */
#include "playtest/autopilot/aiming.h"

#include "playtest/autopilot/rays.h"

namespace redoubt::pilot {
namespace {

using Kind = Obstacle::Kind;

constexpr Vec2 kShellSize{40, 40};
constexpr Vec2 kAimError{16, 16};
constexpr Vec2 kDrumBlast{400, 310};
constexpr float kFragmentSetBack = 100;  // From the block that splits a fire shell.
constexpr float kSureHit = 330;

// Returns null if nothing in the lane stops the shell, as an endless gap is never below nearest.
// Of two obstacles equally near, the first in the list wins.
const Obstacle* FirstHit(const Sight& sight, const Box& shell, DirCode dir) {
  const Obstacle* first = nullptr;
  float nearest = kEndless;
  for (const Obstacle& obstacle : sight.obstacles) {
    const float gap = Gap(shell, dir, obstacle.box);
    if (gap >= nearest || !obstacle.StopsShells()) continue;
    nearest = gap;
    first = &obstacle;
  }
  return first;
}

// Whether a drum's blast, or that of the drums it sets off, reaches the tank.
bool BlastReaches(const Sight& sight, const Obstacle& drum, const Box& tank) {
  std::vector<const Obstacle*> chain{&drum};
  // The loop goes by index because push_back may move the vector's contents. A drum joins the
  // chain once at most, so drums that reach each other can't keep it going.
  for (size_t i = 0; i < chain.size(); ++i) {
    const Box blast{chain[i]->box.centre, kDrumBlast};
    if (blast.Overlaps(tank)) return true;
    for (const Obstacle& other : sight.obstacles) {
      const bool caught = other.kind == Kind::Drum && blast.Overlaps(other.box);
      if (caught && std::ranges::count(chain, &other) == 0) chain.push_back(&other);
    }
  }
  return false;
}

Risk RiskOfHitting(const Sight& sight, const Obstacle& hit, Vec2 tank, DirCode dir) {
  switch (hit.kind) {
    case Kind::Base:
      return Risk::Base;
    case Kind::BaseWall:
    case Kind::PropBox:
      return Risk::BaseWall;
    case Kind::Drum:
      return BlastReaches(sight, hit, {tank, sight.tank.hurtSize}) ? Risk::Tank : Risk::None;
    case Kind::RestingBall: {
      // It rolls to and fro, through nearly everything.
      const Box ball = Grown(hit.box, kAimError);
      // The ball may come back, so the base is looked for both ahead of it and behind it. If it
      // lies in neither lane, the tank itself is still at stake.
      const float gap = std::min(Gap(ball, dir, sight.base), Gap(ball, Opposite(dir), sight.base));
      return gap < kEndless ? Risk::Base : Risk::Tank;
    }
    default:
      return Risk::None;
  }
}

// A shell passes the corner of a block or not by a hair, so this follows both its edges.
Risk RiskOfShell(const Sight& sight, const Box& shell, Vec2 tank, DirCode dir, bool splits) {
  const Vec2 side = IsVertical(dir) ? Vec2{1, 0} : Vec2{0, 1};
  Risk worst = Risk::None;
  for (const float error : {-kAimError.x, kAimError.x}) {
    const Obstacle* hit = FirstHit(sight, {shell.centre + side * error, shell.size}, dir);
    if (hit == nullptr) continue;
    // Taking the maximum relies on Risk being declared from the least to the worst.
    worst = std::max(worst, RiskOfHitting(sight, *hit, tank, dir));
    const bool block =
        hit->kind == Kind::Brick || hit->kind == Kind::Hard || hit->kind == Kind::BaseWall;
    if (!splits || !block) continue;
    // The fragments start on the tank's side of the block: with its centre 500 ahead, they start
    // 400 ahead and fly off to both sides.
    const Box fragment{hit->box.centre - Along(dir) * kFragmentSetBack, kShellSize};
    for (const Vec2 way : {side, -side}) {
      // Passing false keeps a fragment from splitting again, which ends the recursion after one
      // level.
      worst = std::max(worst, RiskOfShell(sight, fragment, tank, NearestDirection(way), false));
    }
  }
  return worst;
}

}  // namespace

Box ShellFrom(Vec2 tank, DirCode dir) {
  constexpr float kBarrel = 40;
  constexpr Vec2 kSideGunLift{0, 19};
  // A shot to the side leaves 19 higher than the tank's centre; one up or down leaves in line with
  // it.
  return {tank + Along(dir) * kBarrel + (IsVertical(dir) ? Vec2() : kSideGunLift), kShellSize};
}

std::optional<int> BricksBefore(const Sight& sight, const Box& shell, DirCode dir,
                                const Box& target) {
  const float distance = Gap(shell, dir, target);
  if (distance == kEndless) return std::nullopt;
  int bricks = 0;
  for (const Obstacle& obstacle : sight.obstacles) {
    // An obstacle exactly as far as the target is skipped, so a target that is itself in the list
    // does not count as being in its own way.
    if (!obstacle.StopsShells() || Gap(shell, dir, obstacle.box) >= distance) continue;
    // Something other than a brick will not give way, so the target can't be reached however many
    // shells are spent.
    if (obstacle.kind != Kind::Brick) return std::nullopt;
    ++bricks;
  }
  return bricks;
}

Risk RiskOfShot(const Sight& sight, Vec2 tank, DirCode dir) {
  return RiskOfShell(sight, ShellFrom(tank, dir), tank, dir, sight.tank.fireShells);
}

bool MayShoot(const Sight& sight, Vec2 tank, DirCode dir, const Box& target, Risk accepted) {
  if (Gap(ShellFrom(tank, dir), dir, target) < kSureHit) {
    // This can raise the accepted risk but never lower it: at a gap of 200, None becomes BaseWall,
    // while Tank stays Tank. A shot that endangers the tank or the base is still refused unless
    // the caller accepted that.
    accepted = std::max(accepted, Risk::BaseWall);
  }
  return RiskOfShot(sight, tank, dir) <= accepted;
}

}  // namespace redoubt::pilot
