#pragma once

#include <cstdint>

namespace redoubt {

// What stands behind Time: cuts the platform's real time into frames and physics steps.
class Clock {
 public:
  // Sums of frame times miss round figures by less than this.
  static constexpr double kRoundingSlack = 1e-4;

  static Clock& Get();

  Clock();

  void BeginFrame();
  // Comes after the input, so that a press that stops time stops it in the same frame.
  void AdvanceGameTime();
  // Begins a physics step if one is due, or else returns to the frame's time.
  bool TakeStep();

  uint64_t frame() const { return frame_; }
  double game() const { return game_; }
  // Game time that no step has covered yet, in steps.
  double leftover() const { return due_steps_; }

 private:
  friend class Time;

  uint64_t frame_ = 0;
  double real_;
  double game_ = 0;
  double frame_steps_ = 0;  // This frame's real time, counted in steps.
  double mean_excess_ = 0;  // Of recent frames, over a whole number of steps.
  double owed_steps_ = 0;   // Of real time, that snapped frames have left uncounted so far.
  double due_steps_ = 0;
  float scale_ = 1;
  float delta_ = 0;
  bool stepping_ = false;
};

}  // namespace redoubt
