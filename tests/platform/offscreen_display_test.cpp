#include "platform/drawing/offscreen_display.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

// A backdrop that stays under a pane that turns over most rows, as the start screen's sky under
// its rays, and then a backdrop of another colour: each picture is the one that painting it whole
// from nothing gives.
TEST(OffscreenDisplay, PaintsWhatStaysUnderWhatMovesAsIfPaintedWhole) {
  constexpr PixelSize kSize{120, 200};
  OffscreenDisplay kept({kSize.width, kSize.height});
  OffscreenDisplay whole({kSize.width, kSize.height});
  const auto draw = [](OffscreenDisplay& display, int frame) {
    Painter& painter = display.BeginFrame();
    painter.Clear({0.1F, 0.1F, 0.2F});
    const float blue = frame < 30 ? 0.6F : 0.3F;
    painter.Paint({.origin = {}, .across = {120, 0}, .down = {0, 200}, .tint = {0.2F, 0.4F, blue}});
    // Off the whole pixels, so that painting it costs more than a copy.
    painter.Paint(
        {.origin = {10.5F, 20.25F}, .across = {90, 0}, .down = {0, 50}, .tint = {1, 1, 0, 0.5F}});
    const auto turn = static_cast<float>(frame) * 0.7F;
    painter.Paint({.origin = {5 + turn, 10},
                   .across = {100, 3 + turn},
                   .down = {-8 - turn, 170},
                   .tint = {0.9F, 1, 0.9F, 0.3F}});
    display.Present();
  };
  for (int frame = 0; frame < 50; ++frame) {
    draw(kept, frame);
    whole.Forget();
    draw(whole, frame);
    for (int y = 0; y < kSize.height; ++y) {
      for (int x = 0; x < kSize.width; ++x) {
        ASSERT_EQ(kept.PixelAt(x, y), whole.PixelAt(x, y))
            << "frame " << frame << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace redoubt
