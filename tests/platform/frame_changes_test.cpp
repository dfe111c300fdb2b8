#include "platform/drawing/frame_changes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace redoubt {
namespace {

// A plain patch across rows `top` to `bottom`, told apart from others by its colour.
Footprint Band(int top, int bottom, float red = 1) {
  return {.tint = {red, 0, 0}, .top = top, .bottom = bottom};
}

TEST(ChangedRows, AreThoseOfPatchesWithoutAPartnerInTheSameOrder) {
  const std::vector<Footprint> before{Band(0, 960), Band(100, 120), Band(300, 340), Band(600, 650)};
  const auto with = [&before](auto change) {
    std::vector<Footprint> after = before;
    change(after);
    return after;
  };
  const struct {
    const char* what;
    std::vector<Footprint> after;
    std::vector<RowSpan> changed;
  } cases[] = {
      {"nothing changes", before, {}},
      {"one moves",
       with([](auto& a) { a[2].top = 400, a[2].bottom = 440; }),
       {{300, 340}, {400, 440}}},
      {"one is added",
       with([](auto& a) { a.insert(a.begin() + 2, Band(500, 510, 0.5F)); }),
       {{500, 510}}},
      {"one goes", with([](auto& a) { a.erase(a.begin() + 1); }), {{100, 120}}},
      // Repainting the rows of one of them repaints where they overlap.
      {"two trade places", with([](auto& a) { std::swap(a[1], a[2]); }), {{100, 120}}},
      {"the ground changes", with([](auto& a) { a[0].tint.b = 1; }), {{0, 960}}},
      {"all is new", {Band(5, 9, 0.1F), Band(7, 20, 0.2F)}, {{0, 960}}},
  };
  for (const auto& [what, after, changed] : cases) {
    EXPECT_THAT(ChangedRows(before, after), testing::ElementsAreArray(changed)) << what;
  }
  // Close spans are painted as one.
  const std::vector<Footprint> near{Band(0, 10), Band(14, 30)};
  EXPECT_THAT(ChangedRows(near, {}), testing::ElementsAre(RowSpan{0, 30}));
}

}  // namespace
}  // namespace redoubt
