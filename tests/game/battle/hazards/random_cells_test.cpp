/*
 * Checks where the director's random cells fall, and that item drops are limited in number and end
 * with the win.
 */
#include <set>

#include "game/player/pickups/item.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using RandomCellTest = FieldTest;

std::pair<int, int> CellOf(Vec3 point) {
  const Vec2 cell = grid::CellAt(point.xy());
  return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

TEST_F(RandomCellTest, DrawsCycleTheQuartersAndCoverTheWindowAroundThePlayer) {
  StartBattle(game);
  for (int i = 0; i < 200; ++i) {
    const auto [column, row] = CellOf(Director().RandomOnePos());
    // Columns split at 7 and rows at 12, so cell {8, 13} gives 1 + 2 * 1 = 3, which is due on
    // every fourth draw.
    ASSERT_EQ(column / 7 + 2 * (row / 12), i % 4);
  }

  PlacePlayer({1, 21});
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 1000; ++i) {
    seen.insert(CellOf(Director().RandomOnePosNearPlayer()));
    game.Frame();
  }
  // Seven columns by nine rows, less the player's own cell. Centred on {1, 21} the window would
  // leave the field, so it is shifted to columns 0 to 6 and rows 15 to 23.
  EXPECT_EQ(seen.size(), 7U * 9 - 1);
  EXPECT_EQ(*seen.begin(), std::pair(0, 15));
  EXPECT_EQ(*seen.rbegin(), std::pair(6, 23));
  EXPECT_FALSE(seen.contains({1, 21}));
}

TEST_F(RandomCellTest, TwoItemsDropOnFreeCellsButNoneAfterTheWin) {
  StartBattle(game, DrawMap({"....", "", "", "", "", "", "", ""}));
  const auto kill_many = [] {
    for (int i = 0; i < 200; ++i) Director().CreateOneItem();
  };
  kill_many();
  ASSERT_EQ(Driver::All<MineAbility>().size(), 2U);
  for (const auto* item : Driver::All<MineAbility>())
    EXPECT_EQ(CellOf(item->object().position()).second, 7);

  // Set to 2 so that the 0 below has to come from the win or the kills after it.
  Director().genItem = 2;
  Director().Win();
  kill_many();
  EXPECT_EQ(Driver::All<MineAbility>().size(), 2U);
  EXPECT_EQ(Director().genItem, 0);
}

}  // namespace
}  // namespace redoubt
