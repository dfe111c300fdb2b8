/*
 * Plays the game by holding the direction and the fire button as a player would, with human delays
 * and errors. Each Play updates the timers and the tank's own state, and at intervals Think takes
 * a new glance and may replan the route. Decide then joins steering with shooting, with dodging
 * put first, and its result is held until the next call. The sight, plan, route and timers are
 * shared by all these steps, so their order within Play matters.
 */
#include "playtest/autopilot/autopilot.h"

#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/autopilot/gunner.h"
#include "playtest/staging.h"

namespace redoubt {

using namespace pilot;

namespace {

// It takes two glances to see where a shot is going, so it reacts in about 0.3 s.
constexpr float kShortestGlance = 0.14F;
constexpr float kLongestGlance = 0.26F;
// It stops to take in a new situation, and a thumb needs a moment to round a corner.
constexpr float kLongestHesitation = 1.1F;
constexpr float kCornerSeconds = 0.12F;
// It misjudges where a moving enemy is by up to this much of the enemy's travel.
constexpr float kTimingError = 0.22F;
// With glances 0.14 to 0.26 s apart, a plan lasts about 0.4 to 0.8 s unless its route runs out
// first.
constexpr int kGlancesPerPlan = 3;
// It grows bolder in stages: after half of this it gives up places without a shot, after all of it
// it accepts risk to its own tank, and after twice as long it ignores hazards.
constexpr float kPatience = 30;       // Seconds without a hit on any enemy.
constexpr float kHeldTooLong = 1.2F;  // Ramming a brick takes less.
constexpr float kWriggleSeconds = 0.3F;
constexpr float kSecondsBetweenMines = 6;
constexpr float kTeleportDistance = 100;
constexpr float kNearEnough = 20;  // To the end of a route.

bool CanPlay() {
  // The null check has to come first, since the other conditions read through the director.
  const CreateMap* director = CreateMap::instance;
  return director != nullptr && director->mPlayerTank && !director->isWin &&
         !director->mLoading->active() && PlayerData::Instance().canOper && Time::Scale() > 0;
}

}  // namespace

void Autopilot::Play() {
  if (!CanPlay()) return;
  const float delta = Time::Delta();
  sight_.age += delta;
  fruitless_seconds_ += delta;
  // The countdowns run on below zero; zero or less means that the time is up.
  wriggle_seconds_ -= delta;
  mine_seconds_ -= delta;
  pause_seconds_ -= delta;

  // Read before Feel overwrites the tank, or the distance moved would come out as zero.
  const Vec2 before = sight_.tank.position();
  Eyes::Feel(sight_.tank);
  const float moved = Distance(before, sight_.tank.position());
  // steering_ is still the direction held since the last call. Any movement at all resets the
  // count, so it grows just while the tank pushes against something.
  if (steering_) held_seconds_ = moved == 0 ? held_seconds_ + delta : 0;
  // A jump this long is no driving, and the old route starts from the wrong place.
  if (moved > kTeleportDistance) route_.clear();
  if (sight_.age >= glance_seconds_) Think();

  const Action action = Decide();
  steering_ = action.steering;
  HoldDirection(steering_);
  HoldFire(action.fire);
}

void Autopilot::Think() {
  eyes_.Glance(sight_);
  glance_seconds_ = std::lerp(kShortestGlance, kLongestGlance, chance_.Value());
  NoteProgress();
  for (Target& target : sight_.targets) {
    // The factor runs from -1 to 1: at a speed of 100 and a Value of 0.75, the target is seen 11
    // units ahead. One that stands still is seen where it is.
    target.box.centre += target.velocity * (kTimingError * (2 * chance_.Value() - 1));
  }
  // In the end, it drives through what it cannot wait out.
  if (fruitless_seconds_ > 2 * kPatience) sight_.hazards.clear();

  if (++glances_ % kGlancesPerPlan == 0 || route_.empty()) Replan();
  // With nowhere to go, or stuck, it drives in a random direction for a moment; Steer keeps to
  // steering_ until wriggle_seconds_ runs out.
  if (plan_.node == lattice::kNoNode || held_seconds_ > kHeldTooLong) {
    held_seconds_ = 0;
    wriggle_seconds_ = kWriggleSeconds;
    steering_ = kDirections[chance_.Range(0, kDirections.size())];
  }
  if (mine_seconds_ <= 0 && PlayerRecord().iWineCount > 0 && IsGoodPlaceForMine(sight_)) {
    mine_seconds_ = kSecondsBetweenMines;
    HoldDirection(std::nullopt);  // A moving tank lays it some way off.
    PressMineButton();
  }
}

void Autopilot::Replan() {
  // An attack whose route is used up means that it has arrived. If 15 s without progress have
  // passed and there is still no shot from there, the place is shunned until the enemies' hit
  // points change.
  const bool in_place = plan_.purpose == Plan::Purpose::Attack && route_.empty();
  if (in_place && fruitless_seconds_ > kPatience / 2 &&
      !ChooseShot(sight_, plan_, AcceptedRisk())) {
    bad_places_.push_back(plan_.node);
  }
  roads_.Survey(sight_);
  for (const int node : bad_places_) roads_.Shun(node);
  // MakePlan runs before the exchange stores its result, so it still sees the old plan.
  const Plan last = std::exchange(plan_, MakePlan(sight_, roads_, plan_, AcceptedRisk()));
  route_ = roads_.RouteTo(plan_.node);
  const bool exposed = roads_.Exposure(lattice::NodeNear(sight_.tank.position())) > 0;
  // It hesitates over a new target just where it is not exposed.
  if (plan_.target != last.target && !exposed) {
    pause_seconds_ = kLongestHesitation * chance_.Value();
  }
}

void Autopilot::NoteProgress() {
  float hit_points = 0;
  for (const Target& target : sight_.targets) hit_points += target.hitPoints;
  // Any change of the sum counts as progress, also a rise when another enemy comes into sight.
  // That ends the bolder stages and gives shunned places another chance.
  if (std::exchange(enemy_hit_points_, hit_points) == hit_points) return;
  fruitless_seconds_ = 0;
  bad_places_.clear();
}

Risk Autopilot::AcceptedRisk() const {
  return fruitless_seconds_ > kPatience ? Risk::Tank : Risk::None;
}

Autopilot::Action Autopilot::Decide() {
  const Gun gun = StateOfGun();
  const DirCode facing = sight_.tank.facing;
  const Steering wanted = Steer();
  // Dodge gets an empty route here: no answer means that the tank may stay where it is.
  const auto may_stand = [&] { return !Dodge(sight_, {}, steering_); };

  switch (gun) {
    case Gun::Loading:
      return {wanted};
    case Gun::Firing: {
      // The shell has yet to leave. If the tank faces the right way and the route would turn it,
      // it waits; otherwise it drives on as long as that does not spoil the shot.
      const bool aimed = wanted != facing && ChooseShot(sight_, plan_, AcceptedRisk()) == facing;
      return {aimed && may_stand() ? Steering() : KeepShotSafe(wanted)};
    }
    case Gun::AboutToFire: {
      // The shot can't be called off any more, so without a good one it turns to where the shell
      // does no harm.
      const DirCode aim =
          ChooseShot(sight_, plan_, AcceptedRisk()).value_or(HarmlessFacing(sight_));
      return {aim != facing || wanted == aim ? aim : Steering()};
    }
    case Gun::Ready:
      break;
  }
  const std::optional<DirCode> shot = ChooseShot(sight_, plan_, AcceptedRisk());
  if (!shot) return {wanted};
  // A shot straight ahead on the route is fired without stopping.
  if (*shot == facing && wanted == facing) return {wanted, true};
  if (!may_stand()) return {wanted};
  // Facing the target, it stops and fires. Otherwise it just turns, and the fire button waits for
  // a later call.
  return *shot == facing ? Action{Steering(), true} : Action{shot};
}

Steering Autopilot::Steer() {
  const Steering on_route = wriggle_seconds_ > 0 ? steering_ : FollowRoute();
  if (on_route && steering_ && on_route != steering_) {
    // The maximum keeps a longer hesitation that is already running. Once the tank stands,
    // steering_ is empty and the same corner costs no second pause.
    pause_seconds_ = std::max(pause_seconds_, kCornerSeconds);
  }
  // Danger cuts a pause short, and in the next line a dodge also overrules the route.
  if (pause_seconds_ > 0 && !Dodge(sight_, {}, steering_)) return std::nullopt;
  return Dodge(sight_, route_, steering_).value_or(on_route);
}

Steering Autopilot::FollowRoute() {
  const Tank& tank = sight_.tank;
  const bool leaving = plan_.purpose == Plan::Purpose::Leave;
  // Once level with the last node, it keeps driving up, past the end of its route.
  if (leaving && tank.position().y > lattice::PointOf(plan_.node).y - kPrecision)
    return DirCode::Up;

  for (; !route_.empty(); route_.pop_front()) {
    const Vec2 offset = route_.front() - tank.position();
    const bool last = route_.size() == 1 && plan_.purpose == Plan::Purpose::Attack &&
                      route_.front() == lattice::PointOf(plan_.node);
    // Close to its firing point, it settles for where it is if it has a shot from there. The point
    // stays in route_, so an empty route does not force a replan at every glance.
    if (last && Length(offset) < kNearEnough && ChooseShot(sight_, plan_, AcceptedRisk())) break;
    const Vec2 sideways{std::abs(offset.x) > kPrecision ? offset.x : 0, 0};
    const Vec2 upright{0, std::abs(offset.y) > kPrecision ? offset.y : 0};
    if (sideways == Vec2() && upright == Vec2()) continue;
    if (sideways == Vec2() || upright == Vec2()) return NearestDirection(offset);
    // It is off the lattice. Close the smaller distance first, if there is room to.
    const auto [first, second] = Length(sideways) < Length(upright) ? std::pair(sideways, upright)
                                                                    : std::pair(upright, sideways);
    // With 30 to go sideways and 80 upright, it goes sideways first if there is room for 30, and
    // upright if not.
    const float room = RoomToDrive(sight_, tank.box, NearestDirection(first), tank.range);
    return NearestDirection(room >= Length(first) ? first : second);
  }
  return std::nullopt;
}

// The shell leaves from wherever the tank has got to by then.
Steering Autopilot::KeepShotSafe(Steering steering) const {
  if (!steering) return steering;
  const Tank& tank = sight_.tank;
  // Where the tank will be one step later if it keeps driving.
  const Vec2 next = tank.position() + Along(*steering) * (tank.speed * Time::kStep);
  const Risk risk = RiskOfShot(sight_, next, tank.facing);
  // It stops just where the step makes things worse and puts the tank or the base at stake. If
  // standing still is as risky, stopping would gain nothing.
  const bool worse = risk >= Risk::Tank && risk > RiskOfShot(sight_, tank.position(), tank.facing);
  return worse ? std::nullopt : steering;
}

}  // namespace redoubt
