/*
 * Lays the active children out in a grid centred on the object, after setting the object's size
 * from their number.
 */
#include "engine/widgets/grid_layout.h"

#include "engine/content/schema.h"

namespace redoubt {

namespace {

// A destroyed child stays among the children until the end of the frame.
bool TakesPlace(const Object* child) { return child->active() && !child->destroyed(); }

}  // namespace

COMPONENT(GridLayout) { FIELDS(columns, cell, spacing, padding); }

void GridLayout::Arrange() {
  const auto count = static_cast<int>(std::ranges::count_if(object().children(), TakesPlace));
  // At least 1, because the row count and the places are found by dividing by it, even with no
  // children.
  const int across = std::max(columns > 0 ? columns : count, 1);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int down = std::max((count + across - 1) / across, 1);
  const Vec2 pitch = cell + spacing;
  const Vec2 span = Scaled(pitch, {static_cast<float>(across - 1), static_cast<float>(down - 1)});
  object().SetSize(span + cell + padding * 2);

  int place = 0;
  for (Object* child : object().children()) {
    if (!TakesPlace(child)) continue;
    const int row = place / across;
    const Vec2 from_corner =
        Scaled(pitch, {static_cast<float>(place % across), static_cast<float>(row)});
    // With 3 columns and a pitch of 110, span.x is 220 and the columns stand at -110, 0 and 110.
    child->SetPosition({from_corner.x - span.x / 2, span.y / 2 - from_corner.y});
    ++place;
  }
}

}  // namespace redoubt
