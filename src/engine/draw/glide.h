#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace redoubt {

// Draws an object that moves in physics steps where it is between its last two steps, at the time
// that the frame shows, so that on a screen faster than the steps it glides instead of stepping.
// Only its picture, and that of all below it, moves: its position stays where the steps put it.
class Glide final : public Component {
 public:
  // The object's glide, added if it has none.
  static Glide& On(Object& object);
  // How far from the object its picture lies, in the world, with the glides above it.
  static Vec2 ShiftOf(const Object& object);

  // It has jumped to where it stands now, and is drawn there until it moves in a step again.
  void Snap();
  // Whether it did that in this frame or in the last one.
  bool snapped() const;
  // The farthest that it goes in one step by its own motion. Where the steps of a frame take it
  // farther, it has jumped there, as when it is pulled back onto the field, and is drawn there.
  void SetReach(float per_step) { reach_ = per_step; }
  float reach() const { return reach_; }

  // The engine calls these around the physics steps of each frame.
  static void BeforeSteps();
  static void AfterFrame(int steps);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDraw(Renderer& renderer) const override;

  void Settle(int steps, double lag);

  Vec3 start_;  // Before this frame's steps.
  Vec3 last_;   // As the last frame left it.
  Vec3 back_;   // From where the last steps left it to where they found it.
  int back_steps_ = 1;
  Vec3 offset_;  // From the object to its picture, in its parent's frame.
  uint64_t snapped_in_ = 0;
  float reach_ = std::numeric_limits<float>::infinity();
};

}  // namespace redoubt
