#include "engine/draw/glide.h"

#include <algorithm>
#include <vector>

#include "engine/content/schema.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/system/clock.h"

namespace redoubt {
namespace {

// The pictures show the game as it was a fixed time ago: as far back as the frames' leftovers
// (game time not yet stepped) reach, so that every picture lies between two steps. On a screen of
// 60 Hz that is nothing. When the frames come faster that time goes up at once, and when they come
// slower it comes down by this much a frame, in steps, too little to see.
constexpr double kLagEasing = 0.001;
// Sums of float positions miss the reach by less than this, in units.
constexpr float kReachSlack = 0.01F;

struct Glides {
  std::vector<Glide*> running;
  double lag = 0;  // In steps, from the frame's time back to the pictures'.
  double game_time = 0;
};

Glides& All() { return Engine::Local<Glides>(); }

Vec2 InWorld(const Object& object, Vec3 offset) {
  const Object* parent = object.parent();
  return (parent != nullptr ? parent->toWorld().basis * offset : offset).xy();
}

}  // namespace

COMPONENT(Glide) {}

Glide& Glide::On(Object& object) {
  Glide* glide = object.Get<Glide>();
  return glide != nullptr ? *glide : object.Add<Glide>();
}

Vec2 Glide::ShiftOf(const Object& object) {
  Vec2 shift;
  for (const Object* above = &object; above != nullptr; above = above->parent()) {
    const Glide* glide = above->Get<Glide>();
    if (glide != nullptr && glide->running()) shift += InWorld(*above, glide->offset_);
  }
  return shift;
}

void Glide::Snap() {
  snapped_in_ = Clock::Get().frame();
  back_ = offset_ = {};
}

bool Glide::snapped() const { return Clock::Get().frame() - snapped_in_ <= 1; }

void Glide::BeforeSteps() {
  for (Glide* glide : All().running) glide->start_ = glide->object().position();
}

void Glide::AfterFrame(int steps) {
  Glides& glides = All();
  const Clock& clock = Clock::Get();
  const double leftover = std::clamp(clock.leftover(), 0.0, 1.0);
  if (clock.game() != glides.game_time) {
    glides.game_time = clock.game();
    glides.lag = std::max(leftover, glides.lag - kLagEasing);
  }
  // How far before the last step the pictures are.
  const double lag = std::clamp(glides.lag - leftover, 0.0, 1.0);
  for (Glide* glide : glides.running) glide->Settle(steps, lag);
}

void Glide::Settle(int steps, double lag) {
  const Vec3 now = object().position();
  const bool beyond_reach =
      Length((now - start_).xy()) > reach_ * static_cast<float>(steps) + kReachSlack;
  // What moves between the steps jumps.
  if (snapped_in_ == Clock::Get().frame() || (steps == 0 && now != last_) || beyond_reach) {
    back_ = {};
  } else if (steps > 0) {
    back_ = start_ - now;
    back_steps_ = steps;
  }
  last_ = now;
  offset_ = back_ * static_cast<float>(lag / back_steps_);
}

void Glide::OnEnable() {
  All().running.push_back(this);
  Snap();
}

void Glide::OnDisable() { std::erase(All().running, this); }

void Glide::OnDraw(Renderer& renderer) const {
  if (offset_ != Vec3()) renderer.ShiftBy(InWorld(object(), offset_));
}

}  // namespace redoubt
