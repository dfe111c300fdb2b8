/*
 * Finds straight-line room by taking the smallest gap to the obstacles that matter to a tank or to
 * a shell.
 */
#include "playtest/autopilot/rays.h"

namespace redoubt::pilot {

float RoomToEdge(Vec2 centre, DirCode dir, Vec2 range) {
  // With a range of 300, a centre at 310 has no room upwards and 610 downwards.
  return std::max(LengthAlong(range, dir) - Dot(centre, Along(dir)), 0.0F);
}

float RoomToDrive(const Sight& sight, const Box& tank, DirCode dir, Vec2 range) {
  float room = RoomToEdge(tank.centre, dir, range);
  for (const Obstacle& obstacle : sight.obstacles) {
    if (obstacle.StopsTanks()) room = std::min(room, Gap(tank, dir, obstacle.box));
  }
  return room;
}

float RoomToFly(const Sight& sight, const Box& shell, DirCode dir) {
  float room = kEndless;
  for (const Obstacle& obstacle : sight.obstacles) {
    // StopsShells() is true for these two as well, so they have to be left out here.
    const bool flown_over =
        obstacle.kind == Obstacle::Kind::Turret || obstacle.kind == Obstacle::Kind::Base;
    if (obstacle.StopsShells() && !flown_over) room = std::min(room, Gap(shell, dir, obstacle.box));
  }
  return room;
}

}  // namespace redoubt::pilot
