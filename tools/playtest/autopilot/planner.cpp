/*
 * Prices every option in seconds and keeps the cheapest. MakePlan builds one Planner per call and
 * offers it pick-ups, the exit and targets, drums last; waiting is offered only when none of those
 * could be taken. A price is the road map's cost and exposure at a node plus a handicap, so the
 * roads must be surveyed beforehand. Prices start at infinity and only a strictly lower one wins,
 * so unreachable nodes are never chosen and ties stay with the earlier offer.
 */
#include "playtest/autopilot/planner.h"

namespace redoubt::pilot {
namespace {

using lattice::kNoNode;
using lattice::PointOf;
using Purpose = Plan::Purpose;

// Handicaps, in seconds of driving.
constexpr float kItemHandicap = 1;
constexpr float kCoinHandicap = 1.6F;
constexpr float kTurretHandicap = 5;
constexpr float kBossHandicap = 1.5F;
constexpr float kShieldedHandicap = 3;
constexpr float kExitHandicap = 6;
constexpr float kDrumHandicap = 60;  // Only worth a shot when it bars the way.
constexpr float kHandicapPerDistanceFromBase = 1 / 420.0F;
constexpr float kHandicapPerBrick = 1.4F;
constexpr float kLoyalty = 0.6F;  // To the last target.

constexpr float kBestRange = 400;
constexpr float kBestRangeOfBoss = 650;
constexpr float kLongestRange = 1100;
constexpr float kHandicapPerRangeError = 1 / 600.0F;
constexpr float kLeadSeconds = 0.55F;
constexpr float kAimSlack = 14;  // A line of fire keeps this far inside the target's outline.
constexpr Vec2 kGuardPost{0, -620};

// Keeps the cheapest of the plans that it is offered.
class Planner {
 public:
  Planner(const Sight& sight, const RoadMap& roads, Risk accepted)
      : sight_(sight), roads_(roads), accepted_(accepted) {}

  const Plan& best() const { return best_; }

  void Offer(Purpose purpose, int node, float handicap) {
    const float cost = CostOf(node) + handicap;
    if (cost < best_.cost) best_ = {.purpose = purpose, .node = node, .cost = cost};
  }

  void OfferAttacks(const Target& target, float handicap) {
    if (handicap >= best_.cost) return;
    const Box box = target.BoxAfter(kLeadSeconds);
    for (const DirCode dir : kDirections) {
      const Vec2 behind = Along(Opposite(dir));
      const float width = Across(box.size, dir) - 2 * kAimSlack;
      // The lane holds the tank centres that can hit: it starts at the target's near side, runs
      // kLongestRange back, and is shifted by the shell's offset from the tank. A target 100 wide
      // leaves a lane 72 wide.
      const Box lane{box.centre - ShellFrom({}, dir).centre +
                         behind * ((LengthAlong(box.size, dir) + kLongestRange) / 2),
                     IsVertical(dir) ? Vec2{width, kLongestRange} : Vec2{kLongestRange, width}};
      lattice::ForEachNodeIn(lane,
                             [&](int node) { OfferAttack(target, box, node, dir, handicap); });
    }
  }

 private:
  float CostOf(int node) const { return roads_.CostToReach(node) + roads_.Exposure(node); }

  void OfferAttack(const Target& target, const Box& box, int node, DirCode dir, float handicap) {
    // The tank will not stop exactly on the node.
    const Box shell = Grown(ShellFrom(PointOf(node), dir), Vec2{kPrecision, kPrecision} * 2);
    const float range = target.kind == Target::Kind::Boss ? kBestRangeOfBoss : kBestRange;
    // A gap of 700 to a tank adds (700 - 400) / 600 = 0.5 seconds. A shell that would miss has an
    // endless gap and drops out at the next check, before bricks and risk are looked at.
    float cost =
        CostOf(node) + handicap + std::abs(Gap(shell, dir, box) - range) * kHandicapPerRangeError;
    if (cost >= best_.cost) return;
    const std::optional<int> bricks = BricksBefore(sight_, shell, dir, box);
    if (!bricks) return;
    cost += kHandicapPerBrick * static_cast<float>(*bricks);
    if (cost >= best_.cost || !MayShoot(sight_, PointOf(node), dir, box, accepted_)) return;
    best_ = {Purpose::Attack, node, cost, target.identity, dir};
  }

  const Sight& sight_;
  const RoadMap& roads_;
  Risk accepted_;
  Plan best_;
};

float HandicapOf(const Target& target, const Box& base) {
  if (target.kind == Target::Kind::Turret) return kTurretHandicap;
  // A shielded boss 840 from the base gets 2 + 1.5 + 3 = 6.5, while a turret gets 5 wherever it
  // stands.
  return Distance(target.box.centre, base.centre) * kHandicapPerDistanceFromBase +
         (target.kind == Target::Kind::Boss ? kBossHandicap : 0) +
         (target.shielded ? kShieldedHandicap : 0);
}

}  // namespace

Plan MakePlan(const Sight& sight, const RoadMap& roads, const Plan& last, Risk accepted) {
  Planner planner(sight, roads, accepted);
  for (const Pickup& pickup : sight.pickups) {
    // On these nodes the hurt box overlaps the pick-up by at least 13 on each axis, twice the
    // error with which the tank may stop.
    const Box reach = Grown(pickup.box, sight.tank.hurtSize - Vec2{kPrecision, kPrecision} * 4);
    lattice::ForEachNodeIn(reach, [&](int node) {
      planner.Offer(Purpose::Collect, node, pickup.coin ? kCoinHandicap : kItemHandicap);
    });
  }
  if (sight.exitOpen) {
    for (int node = lattice::kNodes - lattice::kColumns; node < lattice::kNodes; ++node) {
      planner.Offer(Purpose::Leave, node, kExitHandicap);
    }
  }
  for (const Target& target : sight.targets) {
    if (target.kind == Target::Kind::Drum) continue;
    // The last target is only compared by address, since the object may be gone.
    const float loyalty = target.identity == last.target ? kLoyalty : 0;
    planner.OfferAttacks(target, HandicapOf(target, sight.base) - loyalty);
  }
  // OfferAttacks returns at once if a plan already costs 60 or less, so drums are rarely searched.
  for (const Target& target : sight.targets) {
    if (target.kind == Target::Kind::Drum) planner.OfferAttacks(target, kDrumHandicap);
  }
  if (planner.best().node != kNoNode) return planner.best();

  for (int node = 0; node < lattice::kNodes; ++node) {
    // A second nearer to the post saves 2 and costs about 1 of driving, so an idle tank is drawn
    // there.
    const float away = Distance(PointOf(node), kGuardPost) / sight.tank.speed;
    planner.Offer(Purpose::Wait, node, 2 * away);
  }
  return planner.best();
}

}  // namespace redoubt::pilot
