#pragma once

#include "game/battle/shots/shot.h"

namespace redoubt {

// The flight of balls and orbs: straight toward a point for a set time, and never off the field.
class ThrownShot : public Shot {
 public:
  float mDeltaX = 0;  // With mDeltaY, the unit direction of flight.
  float mDeltaY = 0;
  float mEndTime = 0;  // How long it flies.

  void Throw(Vec2 from, Vec2 offset);

 protected:
  // One frame of flight, and whether it was the last. The object stays put until `Place`.
  bool Advance();
  void Place() { object().SetPosition(point()); }
  // Where the flight will end.
  Vec2 Destination() const { return PointAfter(mEndTime - mFlyTime); }

 private:
  Vec2 PointAfter(float seconds) const;
};

}  // namespace redoubt
