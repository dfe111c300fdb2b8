#pragma once

namespace redoubt {

class Dice;
class Driver;

// What befalls the monkey apart from its own doing.
class Fortune {
 public:
  Fortune(Driver& game, Dice& dice) : game_(game), dice_(dice) {}

  // The real seconds that the next frame takes.
  double NextFrameTime();
  // Resizes and minimises the window, sets the clock, and decides how videos go.
  void UpsetMachine(double seconds);
  // Random taps lead mostly to the first stage, so this sometimes starts another, of any kind.
  void SteerMenu(double seconds);
  // Random keys would seldom end a battle, so this brings about what a player's skill or the
  // enemy's would: kills, hits, pick-ups, and the way to the exit.
  void SwayBattle(double seconds);

 private:
  enum class Tide { Even, Winning, Shielded, TankFalls, BaseFalls, Chaos };

  void ScriptVideos();
  void HelpPlayer(double seconds);

  Driver& game_;
  Dice& dice_;
  double frame_time_ = 1.0 / 60;
  bool jitter_ = false;
  bool minimised_ = false;
  Tide tide_ = Tide::Winning;
};

}  // namespace redoubt
