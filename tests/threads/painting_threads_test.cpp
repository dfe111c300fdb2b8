/*
 * Checks that a Crew gives each part of a round to a thread of its own, and that a display
 * painting with background threads yields the same pixels as one without.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/crew.h"
#include "platform/drawing/offscreen_display.h"

namespace redoubt {
namespace {

TEST(Crew, EachPartRunsOnceARoundAndTheCallerTakesTheFirst) {
  Crew crew(3);
  // Three threads asked for, plus the caller, make four.
  ASSERT_EQ(crew.size(), 4);
  for (int round = 0; round < 500; ++round) {
    std::vector<int> runs(4);
    std::vector<std::thread::id> threads(4);
    // Each part writes to its own element alone, so the two vectors need no lock.
    crew.Run([&](int part) {
      ++runs[part];
      threads[part] = std::this_thread::get_id();
    });
    ASSERT_EQ(runs, std::vector<int>(4, 1));
    ASSERT_EQ(threads[0], std::this_thread::get_id());
    ASSERT_EQ(std::set(threads.begin(), threads.end()).size(), 4U);
  }
}

// A frame of stripes that move, painted by one thread and by several.
TEST(Crew, PaintsTheSamePictureAsOneThread) {
  OffscreenDisplay alone({300, 400});
  OffscreenDisplay shared({300, 400}, Threading::Background);
  for (int frame = 0; frame < 50; ++frame) {
    for (OffscreenDisplay* display : {&alone, &shared}) {
      Painter& painter = display->BeginFrame();
      painter.Clear({0, 0, 0.5F});
      for (int stripe = 0; stripe < 12; ++stripe) {
        // Every third stripe stands still and the others move one or two pixels a frame: stripe 5
        // at frame 10 is at 185 + 20 = 205.
        const auto y = static_cast<float>((stripe * 37 + frame * (stripe % 3)) % 400);
        // The tint lets lower stripes show through, so stripes painted in another order would
        // change the pixels.
        painter.Paint({.origin = {10.5F, y},
                       .across = {250, 30},
                       .down = {-8, 40},
                       .tint = {1, 0.1F * static_cast<float>(stripe), 0, 0.6F}});
      }
      display->Present();
    }
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 300; ++x) ASSERT_EQ(alone.PixelAt(x, y), shared.PixelAt(x, y)) << frame;
    }
  }
}

}  // namespace
}  // namespace redoubt
