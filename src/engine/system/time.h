#pragma once

namespace redoubt {

// Game time and real time, in seconds.
class Time {
 public:
  static constexpr float kStep = 1.0F / 60;

  // The game time that this frame covers; inside a physics step, the step.
  static float Delta();
  static float RealDelta();
  static double Game();
  // Since start-up, as of the beginning of this frame.
  static double Real();
  // What the local clock shows, as seconds since it showed 1970-01-01 00:00.
  static double Local();

  static float Scale();
  static void SetScale(float scale);
};

}  // namespace redoubt
