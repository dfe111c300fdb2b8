#include "engine/system/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr double kStepsPerSecond = 60;
constexpr double kMostStepsInAFrame = 6;  // 0.1 s.
// In steps: how far off one frame may be, and the last twenty or so on average, to be snapped.
constexpr double kSnapRange = 0.1;
constexpr double kSteadySnapRange = 0.03;
constexpr double kAveragedFrames = 20;

}  // namespace

Clock& Clock::Get() { return Engine::Local<Clock>(); }

Clock::Clock() : real_(Engine::platform().RealTime()) {}

void Clock::BeginFrame() {
  ++frame_;
  const double now = Engine::platform().RealTime();
  frame_steps_ = std::clamp((now - real_) * kStepsPerSecond, 0.0, kMostStepsInAFrame);
  real_ = now;
  // On a 60 Hz screen every frame gets exactly one step, whatever the jitter. Frames that are all
  // short or all long are not jitter: snapping those would change the game's speed.
  const double whole = std::round(frame_steps_);
  const double excess = frame_steps_ - whole;
  if (whole < 1 || std::abs(excess) >= kSnapRange) return;
  mean_excess_ += (excess - mean_excess_) / kAveragedFrames;
  if (std::abs(mean_excess_) >= kSteadySnapRange) return;
  // What snapping takes from the wall clock or adds to it is kept, and never grows beyond one
  // frame's range: frames that are steadily a little off, as those of a screen that refreshes at
  // 61 Hz, are snapped only until then, and are counted as they are after that.
  const double owed = std::clamp(owed_steps_ + excess, -kSnapRange, kSnapRange);
  frame_steps_ = whole + (owed_steps_ + excess - owed);
  owed_steps_ = owed;
}

void Clock::AdvanceGameTime() {
  const double steps = Engine::platform().IsGameCovered() ? 0 : frame_steps_ * scale_;
  due_steps_ += steps;
  game_ += steps / kStepsPerSecond;
  delta_ = static_cast<float>(steps / kStepsPerSecond);
}

bool Clock::TakeStep() {
  stepping_ = due_steps_ >= 1 - kRoundingSlack && scale_ > 0;
  if (stepping_) due_steps_ -= 1;
  return stepping_;
}

float Time::Delta() {
  const Clock& clock = Clock::Get();
  return clock.stepping_ ? kStep : clock.delta_;
}

float Time::RealDelta() { return static_cast<float>(Clock::Get().frame_steps_ / kStepsPerSecond); }
double Time::Game() { return Clock::Get().game_; }
double Time::Real() { return Clock::Get().real_; }
double Time::Local() { return Engine::platform().LocalTime(); }
float Time::Scale() { return Clock::Get().scale_; }
void Time::SetScale(float scale) { Clock::Get().scale_ = std::max(scale, 0.0F); }

}  // namespace redoubt
