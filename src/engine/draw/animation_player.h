#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/scene/event.h"

namespace redoubt {

struct AnimationClip;
class Picture;

// A named animation of one player: the shared clip, tied to this player's objects.
struct AnimationState {
  std::shared_ptr<const AnimationClip> clip;
  std::vector<Ref<Object>> targets;  // One for each track.
  Event onEnd;
};

struct AnimationStates : std::vector<AnimationState> {};

template <>
struct Codec<AnimationStates> {
  static Setter Parse(const Value& value);
  static void Copy(const AnimationStates& from, AnimationStates& to, const CloneMap& map);
};

// Plays one of its states: the frames of its object's picture and tweened properties of any
// objects. Whenever it is enabled it starts `initial` (or else its current state) anew.
class AnimationPlayer final : public Component {
 public:
  AnimationStates states;
  std::string initial;
  float speed = 1;
  bool realTime = false;  // Goes on while game time stands.

  // Shows the state's first moment at once. An unknown name is logged.
  void Play(std::string_view state);
  void Restart();
  // Empty before any state has played.
  std::string_view current() const;

 private:
  friend class Animations;

  void OnEnable() override;
  void Begin(int state);
  void Advance();
  void Pose() const;

  int state_ = -1;
  float time_ = 0;
  bool playing_ = false;
  bool listed_ = false;        // Animations knows of it.
  bool chosen_early_ = false;  // Play was called before the player ran.
};

// Moves all the running players on, once a frame.
class Animations {
 public:
  void Add(AnimationPlayer& player);
  void Advance();

 private:
  std::vector<Ref<AnimationPlayer>> players_;
};

}  // namespace redoubt
