#pragma once

#include <string>
#include <vector>

#include "engine/content/codec.h"

namespace redoubt {

// One property of one object over time.
struct AnimationTrack {
  // From Frame on, they change in steps.
  enum class Property { X, Y, Angle, Turn, Scale, ScaleX, ScaleY, Opacity, Frame, Active, Armed };
  enum class Ease { Linear, Smooth, In, Out, Back };

  float ValueAt(float time) const;
  void Apply(Object& target, float time) const;

  int target = -1;  // The object's number in the template; -1 for the player's own.
  Property property = Property::X;
  Ease ease = Ease::Linear;
  std::vector<Vec2> keys;  // Seconds and value, in order.
};

// What one state of an animation player shows. All spawns of a template share it.
struct AnimationClip {
  static AnimationClip Parse(const std::string& name, const Value& value);

  // Sets the sprite and frame of the object's picture.
  void ShowFrame(const Object& object, float time) const;

  std::string name;
  float duration = 1;
  bool loop = false;
  const Sprite* sprite = nullptr;
  bool allFrames = false;
  std::vector<int> frames;
  std::vector<AnimationTrack> tracks;
  Setter onEnd;
  std::string next;
};

}  // namespace redoubt
