#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/affine.h"
#include "game/battle/box.h"
#include "game/framework/directions.h"

namespace redoubt {
class Object;
}

namespace redoubt::pilot {

inline constexpr std::array kDirections{DirCode::Up, DirCode::Left, DirCode::Right, DirCode::Down};

// Something that stays in its place.
struct Obstacle {
  enum class Kind { Brick, Hard, BaseWall, Base, PropBox, Drum, Turret, RestingBall, Mine };

  Kind kind;
  Box box;

  bool StopsTanks() const { return kind != Kind::RestingBall; }
  bool StopsShells() const { return kind != Kind::Mine; }
};

// Something to be shot.
struct Target {
  enum class Kind { Tank, Turret, Boss, Drum };

  Kind kind;
  const Object* identity = nullptr;  // To know it again by. It may be gone.
  Box box;
  Vec2 velocity{};
  float travelSeconds = 0;  // Until something is in its way.
  Vec2 gun{};               // Where it points; nowhere if it has no one gun.
  float hitPoints = 0;
  bool shielded = false;

  Box BoxAfter(float seconds) const {
    return {box.centre + velocity * std::min(seconds, travelSeconds), box.size};
  }
};

// Something that hurts, or marks where something soon will.
struct Hazard {
  Patch shape;
  Patch change{};      // Of the shape, in a second.
  float seconds = 10;  // Until it is gone.
  bool warning = false;

  Patch ShapeAfter(float time) const {
    return {shape.origin + change.origin * time, shape.across + change.across * time,
            shape.up + change.up * time};
  }
};

struct Portal {
  Box box;
  Vec2 exit;
};

struct Pickup {
  Box box;
  bool coin;
};

// The player's tank, which the pilot feels at every moment.
struct Tank {
  Box box;
  Vec2 hurtSize;
  Vec2 range;  // How far its centre can be from the middle of the field.
  float speed = 0;
  float shellSpeed = 0;
  DirCode facing = DirCode::Up;
  bool fireShells = false;  // They split sideways where they hit a block.
  bool shielded = false;

  Vec2 position() const { return box.centre; }
};

// The field as the pilot last saw it.
struct Sight {
  float age = 0;  // Seconds since then.
  Tank tank;
  Box base;
  std::vector<Obstacle> obstacles;
  std::vector<Box> traffic;  // The other tanks and the boss.
  std::vector<Target> targets;
  std::vector<Hazard> hazards;
  std::vector<Portal> portals;
  std::vector<Pickup> pickups;
  bool exitOpen = false;
};

inline Patch PatchOf(const Box& box) {
  return {box.centre - box.size / 2, {box.size.x, 0}, {0, box.size.y}};
}

inline Box Grown(const Box& box, Vec2 more) { return {box.centre, box.size + more}; }

}  // namespace redoubt::pilot
