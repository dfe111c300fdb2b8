#include "platform/drawing/packed_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace redoubt {
namespace {

TEST(PackedBitmap, GivesBackEveryPixelHoweverLongTheRuns) {
  // Each kind of stretch is longer than one run can count.
  constexpr uint32_t kStretch = 140000;
  Bitmap bitmap({1000, 420});
  uint32_t* pixels = bitmap.row(0);
  for (uint32_t i = 0; i < kStretch; ++i) {
    pixels[i] = 0;
    pixels[kStretch + i] = i;
    pixels[2 * kStretch + i] = i / 3;
  }
  const Bitmap back = PackedBitmap(bitmap).Unpacked();
  ASSERT_EQ(back.size(), bitmap.size());
  EXPECT_TRUE(std::equal(pixels, pixels + 3 * kStretch, back.row(0)));
}

}  // namespace
}  // namespace redoubt
