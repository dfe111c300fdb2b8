/*
 * Ties shared clips to the objects of each player and plays them. Parsing makes the clips once and
 * returns a setter that builds a player's states from them. Play, Restart and OnEnable all lead to
 * Begin, which poses the first moment at once. After that Animations moves the listed players on,
 * and Advance poses them again and handles the end of a clip.
 */
#include "engine/draw/animation_player.h"

#include "engine/contact/contacts.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_clip.h"
#include "engine/engine.h"
#include "engine/system/clock.h"
#include "engine/system/time.h"

namespace redoubt {

COMPONENT(AnimationPlayer) { FIELDS(states, initial, speed, realTime); }

Setter Codec<AnimationStates>::Parse(const Value& value) {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (const auto& [name, state] : value.Members()) {
    if (state.IsNull()) continue;
    clips.push_back(std::make_shared<AnimationClip>(AnimationClip::Parse(name, state)));
  }
  for (const auto& clip : clips) {
    // Checked once all states are read, so that a state can name one that is written after it, or
    // itself.
    if (clip->next.empty() || std::ranges::count(clips, clip->next, &AnimationClip::name) > 0)
      continue;
    value.Fail(Concat("there is no state \"", clip->next, "\" to follow \"", clip->name, '"'));
  }
  return [clips](void* field, Spawned spawned) {
    for (const auto& clip : clips) {
      AnimationState& state = static_cast<AnimationStates*>(field)->emplace_back();
      state.clip = clip;
      for (const AnimationTrack& track : clip->tracks) {
        // A track without a target still gets an empty entry, because Pose matches targets to
        // tracks by index.
        state.targets.emplace_back(track.target >= 0 ? spawned[track.target] : nullptr);
      }
      if (clip->onEnd) clip->onEnd(&state.onEnd, spawned);
    }
  };
}

void Codec<AnimationStates>::Copy(const AnimationStates& from, AnimationStates& to,
                                  const CloneMap& map) {
  // After this the targets are still those of the original, so the codecs go over them and the
  // events with the clone map.
  to = from;
  for (size_t i = 0; i < from.size(); ++i) {
    Codec<std::vector<Ref<Object>>>::Copy(from[i].targets, to[i].targets, map);
    Codec<Event>::Copy(from[i].onEnd, to[i].onEnd, map);
  }
}

void AnimationPlayer::Play(std::string_view state) {
  for (int i = 0; i < std::ssize(states); ++i) {
    if (states[i].clip->name != state) continue;
    chosen_early_ = !running();
    return Begin(i);
  }
  Log::Error(object().Path(), " has no animation state \"", state, '"');
}

void AnimationPlayer::Restart() {
  if (state_ >= 0) Begin(state_);
}

std::string_view AnimationPlayer::current() const {
  return state_ >= 0 ? states[state_].clip->name : std::string_view();
}

void AnimationPlayer::OnEnable() {
  Engine::Local<Animations>().Add(*this);
  // A state that Play chose before the player ran is begun in place of `initial`, and the exchange
  // uses up the mark.
  if (std::exchange(chosen_early_, false) || initial.empty()) return Restart();
  Play(initial);
}

void AnimationPlayer::Begin(int state) {
  state_ = state;
  time_ = 0;
  playing_ = true;
  Pose();
}

void AnimationPlayer::Advance() {
  const float delta = speed * (realTime ? Time::RealDelta() : Time::Delta());
  // Only Begin sets playing_, so past this check state_ is a valid index. A negative speed stands
  // still rather than playing backwards.
  if (!playing_ || delta <= 0) return;
  const AnimationState& state = states[state_];
  const AnimationClip& clip = *state.clip;

  time_ += delta;
  if (time_ < clip.duration - Clock::kRoundingSlack) return Pose();
  playing_ = clip.loop;
  // Within the slack time_ can be just short of the duration, and the remainder would leave it at
  // the end; the maximum makes it wrap to 0. With a duration of 1, 1.25 becomes 0.25.
  time_ = clip.loop ? std::fmod(std::max(time_, clip.duration), clip.duration) : clip.duration;
  Pose();
  // The next state first, so that a handler has the last word.
  if (!clip.next.empty()) Play(clip.next);
  // `state` is still the one that ended, though Play may have changed state_.
  state.onEnd.Fire();
}

void AnimationPlayer::Pose() const {
  const AnimationState& state = states[state_];
  state.clip->ShowFrame(object(), time_);
  for (size_t i = 0; i < state.targets.size(); ++i) {
    const AnimationTrack& track = state.clip->tracks[i];
    Object* target = track.target < 0 ? &object() : state.targets[i].get();
    if (target != nullptr) track.Apply(*target, time_);
  }
}

void Animations::Add(AnimationPlayer& player) {
  if (!std::exchange(player.listed_, true)) players_.emplace_back(&player);
}

void Animations::Advance() {
  // Clearing listed_ along with the entry lets OnEnable add the player again later.
  std::erase_if(players_, [](const Ref<AnimationPlayer>& player) {
    if (player) player->listed_ = player->running();
    return !player || !player->listed_;
  });
  Contacts& contacts = Contacts::Get();
  // Handlers can add players during the loop. These wait for the next frame, and indices stay good
  // when the vector grows.
  for (size_t i = 0, count = players_.size(); i < count; ++i) {
    if (players_[i]->running()) players_[i]->Advance();
    contacts.DeliverExits();
  }
}

}  // namespace redoubt
