/*
 * Reads animation clips from content and works out what they show at a given time. Parsing fills a
 * clip member by member and fails on names it doesn't know. The tracks and the picture's frames
 * are separate paths: Apply asks ValueAt for a number and writes it to one property of an object,
 * while ShowFrame turns the time into a place in the sprite's frames. No playing state is kept
 * here, as the caller passes the time in.
 */
#include "engine/draw/animation_clip.h"

#include "engine/contact/trigger.h"
#include "engine/draw/graphic.h"

namespace redoubt {
namespace {

using Ease = AnimationTrack::Ease;
using Property = AnimationTrack::Property;

// A name's place in these lists is cast straight to the enum, so both must keep the order of Ease
// and Property.
constexpr auto kEaseNames =
    std::to_array<std::string_view>({"linear", "smooth", "in", "out", "back"});
constexpr auto kPropertyNames =
    std::to_array<std::string_view>({"x", "y", "angle", "turn", "scale", "scaleX", "scaleY",
                                     "opacity", "frame", "active", "armed"});

// Each curve leads from 0 at t = 0 to 1 at t = 1. Halfway, In gives 0.25, Out gives 0.75, and Back
// is already at about 1.09, from where it returns to 1.
float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // Goes a tenth beyond the end.
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Back:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return t;
}

AnimationTrack ParseTrack(const Value& value) {
  AnimationTrack track;
  bool has_property = false;
  for (const auto& [key, member] : value.Members()) {
    if (key == "target") {
      track.target = member.AsAddress().node;
    } else if (key == "property") {
      track.property = static_cast<Property>(member.AsOneOf(kPropertyNames));
      has_property = true;
    } else if (key == "ease") {
      track.ease = static_cast<Ease>(member.AsOneOf(kEaseNames));
    } else if (key == "keys") {
      for (const Value& item : member.Items()) Read(item, track.keys.emplace_back());
      // Equal times pass, and make a jump: ValueAt heads for the first of the two keys and goes on
      // from the second.
      if (!std::ranges::is_sorted(track.keys, {}, &Vec2::x))
        member.Fail("must be in order of time");
    } else {
      member.Fail("a track has no such field");
    }
  }
  if (!has_property || track.keys.empty()) value.Fail("a track needs a property and keys");
  return track;
}

}  // namespace

float AnimationTrack::ValueAt(float time) const {
  // Finds the first key later than `time`; outside the keys the nearest one holds. Between them
  // before.x <= time < after->x, so the division below can't be by zero, even where keys share a
  // time. There must be at least one key, which ParseTrack demands.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
  if (after == keys.begin()) return keys.front().y;
  if (after == keys.end()) return keys.back().y;
  const Vec2 before = *(after - 1);
  if (property >= Property::Frame) return before.y;
  // With keys (0, 10) and (2, 20) and Ease::In, time 0.5 is a quarter of the way, eased to 0.0625,
  // which gives 10.625.
  return std::lerp(before.y, after->y, Eased(ease, (time - before.x) / (after->x - before.x)));
}

// The setters take whole vectors, so the other axes are read from the object and written back.
// That lets an X and a Y track work on the same object.
void AnimationTrack::Apply(Object& object, float time) const {
  const float value = ValueAt(time);
  const Vec3 position = object.position();
  const Vec3 rotation = object.rotation();
  const Vec3 scale = object.scale();
  switch (property) {
    case Property::X:
      return object.SetPosition({value, position.y, position.z});
    case Property::Y:
      return object.SetPosition({position.x, value, position.z});
    case Property::Angle:
      return object.SetRotation({rotation.x, rotation.y, value});
    case Property::Turn:
      return object.SetRotation({rotation.x, value, rotation.z});
    case Property::Scale:
      return object.SetScale({value, value, 1});
    case Property::ScaleX:
      return object.SetScale({value, scale.y, 1});
    case Property::ScaleY:
      return object.SetScale({scale.x, value, 1});
    case Property::Opacity:
      return object.SetOpacity(value);
    case Property::Active:
      return object.SetActive(value != 0);
    case Property::Armed:
      if (auto* trigger = object.Get<Trigger>()) trigger->SetEnabled(value != 0);
      return;
    case Property::Frame:
      if (auto* picture = object.Get<Picture>()) picture->frame = static_cast<int>(value);
  }
}

AnimationClip AnimationClip::Parse(const std::string& name, const Value& value) {
  AnimationClip clip{.name = name};
  for (const auto& [key, member] : value.Members()) {
    if (key == "duration") {
      Read(member, clip.duration);
      // ShowFrame divides by the duration, and a looping player takes remainders by it.
      if (clip.duration <= 0) member.Fail("must be above 0");
    } else if (key == "loop") {
      Read(member, clip.loop);
    } else if (key == "sprite") {
      Read(member, clip.sprite);
    } else if (key == "frames" && member.IsString()) {
      // A string is tested for first, so the second branch for "frames" gets only the list form.
      if (member.AsString() != "all") member.Fail("must be \"all\" or a list");
      clip.allFrames = true;
    } else if (key == "frames") {
      for (const Value& item : member.Items()) clip.frames.push_back(item.AsInt());
    } else if (key == "tracks") {
      for (const Value& item : member.Items()) clip.tracks.push_back(ParseTrack(item));
    } else if (key == "onEnd") {
      // The clip is shared, so the event is kept as a setter, which fills in an event for each
      // player's state.
      clip.onEnd = Codec<Event>::Parse(member);
    } else if (key == "next") {
      Read(member, clip.next);
    } else {
      member.Fail("an animation state has no such field");
    }
  }
  return clip;
}

void AnimationClip::ShowFrame(const Object& object, float time) const {
  // A clip that has only tracks leaves the picture as it is.
  if (sprite == nullptr && !allFrames && frames.empty()) return;
  auto* picture = object.Get<Picture>();
  if (picture == nullptr) return;
  if (sprite != nullptr) picture->sprite = sprite;
  if (picture->sprite == nullptr) return;

  const int count = allFrames ? picture->sprite->frames : static_cast<int>(frames.size());
  if (count == 0) return;
  // With a duration of 2 and four frames, time 1.2 gives 2.4 and so place 2. A clip that has ended
  // stands at its full duration, which would give 4; the minimum keeps it on the last frame, 3.
  const int place =
      std::min(static_cast<int>(time / duration * static_cast<float>(count)), count - 1);
  picture->frame = allFrames ? place : frames[place];
}

}  // namespace redoubt
