#include "playtest/autopilot/dodging.h"

#include "playtest/autopilot/rays.h"

namespace redoubt::pilot {
namespace {

constexpr size_t kMoments = 14;
constexpr float kMomentSeconds = 0.05F;
constexpr float kForesight = kMoments * kMomentSeconds;
constexpr Vec2 kMargin{24, 24};
constexpr std::array<float, 4> kSidesteps{50, 120, 220, 400};
// A warning may be crossed; what counts is to be out of it in time.
constexpr size_t kMomentsToCrossWarning = 8;
constexpr float kWarningDanger = 0.3F;
// The least danger that it is worth leaving the route to avoid.
constexpr float kWorthDodging = 0.25F;
constexpr float kDangerPerDistance = 0.0002F;
constexpr float kDangerOfWavering = 0.05F;

// Where the tank will be at each moment.
using Track = std::array<Vec2, kMoments>;

Track TrackAlong(const Tank& tank, const Route& route) {
  Track track;
  Vec2 at = tank.position();
  auto next = route.begin();
  for (Vec2& point : track) {
    for (float left = tank.speed * kMomentSeconds; left > 0 && next != route.end();) {
      const float distance = Distance(at, *next);
      at = distance <= left ? *next++ : Lerp(at, *next, left / distance);
      left -= distance;
    }
    point = at;
  }
  return track;
}

// The hazards that will come near the tank, as they will lie at each moment.
class Forecast {
 public:
  Forecast(const Sight& sight, bool heed_warnings) : body_(sight.tank.hurtSize + kMargin) {
    const float reach = sight.tank.speed * kForesight;
    const Rect near = Rect::Around(sight.tank.position(), body_ + Vec2{reach, reach} * 2);
    for (const Hazard& hazard : sight.hazards) {
      if (hazard.warning && !heed_warnings) continue;
      for (size_t moment = hazard.warning ? kMomentsToCrossWarning : 0; moment < kMoments;
           ++moment) {
        const float time = sight.age + kMomentSeconds * static_cast<float>(moment + 1);
        if (time > hazard.seconds + kMomentSeconds) break;
        const Patch shape = hazard.ShapeAfter(time);
        const Rect bounds = shape.Bounds();
        // What comes sooner is surer, and harder to get out of.
        const float urgency = 2 - static_cast<float>(moment) / kMoments;
        if (bounds.Overlaps(near)) {
          spots_.push_back(
              {moment, shape, bounds, urgency * (hazard.warning ? kWarningDanger : 1)});
        }
      }
    }
  }

  float DangerOn(const Track& track) const {
    float danger = 0;
    for (const Spot& spot : spots_) {
      const Vec2 at = track[spot.moment];
      if (spot.bounds.Overlaps(Rect::Around(at, body_)) &&
          spot.shape.Overlaps(PatchOf({at, body_}))) {
        danger += spot.danger;
      }
    }
    return danger;
  }

 private:
  struct Spot {
    size_t moment;
    Patch shape;
    Rect bounds;
    float danger;
  };

  Vec2 body_;
  std::vector<Spot> spots_;
};

bool IsWarnedOf(const Sight& sight, Vec2 place) {
  const Patch body = PatchOf({place, sight.tank.hurtSize + kMargin});
  return std::ranges::any_of(sight.hazards, [&](const Hazard& hazard) {
    return hazard.warning && hazard.shape.Overlaps(body);
  });
}

float RoomToDodge(const Sight& sight, DirCode dir) {
  const Tank& tank = sight.tank;
  float room = RoomToDrive(sight, tank.box, dir, tank.range);
  for (const Box& other : sight.traffic) room = std::min(room, Gap(tank.box, dir, other));
  return room;
}

}  // namespace

std::optional<Steering> Dodge(const Sight& sight, const Route& route, Steering last) {
  const Tank& tank = sight.tank;
  if (tank.shielded || sight.hazards.empty()) return std::nullopt;
  // A route from inside a warning to a safe place knows the way out better than a sidestep.
  const bool escaping =
      !route.empty() && IsWarnedOf(sight, tank.position()) && !IsWarnedOf(sight, route.back());
  const Forecast forecast(sight, !escaping);

  // A brick or a tank on the route will hold it up for longer than the forecast reaches.
  Route open_part;
  for (const Vec2 point : route) {
    const Box there{point, tank.box.size};
    const auto bars = [&](const Obstacle& obstacle) {
      return obstacle.StopsTanks() && obstacle.box.Overlaps(there);
    };
    if (Distance(point, tank.position()) > tank.speed * kForesight ||
        std::ranges::any_of(sight.obstacles, bars) ||
        std::ranges::any_of(sight.traffic, [&](const Box& box) { return box.Overlaps(there); })) {
      break;
    }
    open_part.push_back(point);
  }
  float least = forecast.DangerOn(TrackAlong(tank, open_part)) - kWorthDodging;
  if (least <= 0) return std::nullopt;

  std::optional<Steering> best;
  const auto weigh = [&](Steering steering, float distance) {
    const Vec2 end = tank.position() + (steering ? Along(*steering) * distance : Vec2());
    const float danger = forecast.DangerOn(TrackAlong(tank, {end})) +
                         distance * kDangerPerDistance +
                         (steering && steering != last ? kDangerOfWavering : 0);
    if (danger >= least) return;
    least = danger;
    best.emplace(steering);
  };
  weigh(std::nullopt, 0);
  for (const DirCode dir : kDirections) {
    const float room = RoomToDodge(sight, dir);
    if (room < 2 * kPrecision) continue;
    for (const float distance : kSidesteps) weigh(dir, std::min(distance, room));
  }
  return best;
}

}  // namespace redoubt::pilot
