// How evenly the picture moves on a screen faster than the physics steps.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/glide.h"
#include "playtest/bench/bench.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr int kHz = 144;

Vec2 Drawn(const Object& object) { return object.worldPosition().xy() + Glide::ShiftOf(object); }

// Where the renderer puts the world's point `at` on the screen, in view units before they are
// rounded to pixels.
Vec2 OnScreen(Vec2 at) { return at - Drawn(Camera::Main()->object()); }

// The largest over the smallest of the steps that `place` takes from frame to frame.
double Unevenness(Driver& game, int frames, const std::function<float()>& place) {
  std::vector<float> steps;
  float last = place();
  for (int frame = 0; frame < frames; ++frame) {
    game.Frame(1.0 / kHz);
    steps.push_back(std::abs(place() - last));
    last = place();
  }
  const auto [smallest, largest] = std::ranges::minmax(steps);
  return static_cast<double>(largest) / smallest;
}

}  // namespace

// A tank drives straight, first up the left side where the view stands still, then to the right
// where the view follows it and the ground moves instead.
void MeasureJudder(const Bench& bench) {
  Driver game(bench.options);
  game.Boot();
  StartBattle(game);
  const Object& tank = *Director().mPlayerTank;
  const auto warm_up = [&] {
    for (int frame = 0; frame < kHz / 4; ++frame) game.Frame(1.0 / kHz);
  };

  PlacePlayer({1, 1});
  game.KeyDown(Key::Up);
  warm_up();
  const double tank_steps = Unevenness(game, kHz, [&] { return OnScreen(Drawn(tank)).y; });
  game.KeyUp(Key::Up);

  PlacePlayer({1, 6});
  game.KeyDown(Key::Right);
  warm_up();
  warm_up();
  const double ground_steps = Unevenness(game, kHz, [] { return OnScreen({}).x; });
  ExpectNoErrors(game);
  Report("judder_144hz", std::max(tank_steps, ground_steps));
}

}  // namespace redoubt
