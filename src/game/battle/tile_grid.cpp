/*
 * Creates the tiles once and deals them out again on each Lay, which reuses the same objects and
 * changes only their frame, place and visibility.
 */
#include "game/battle/tile_grid.h"

#include <numeric>

#include "engine/content/schema.h"
#include "engine/core/generator.h"
#include "engine/draw/sprite_view.h"

namespace redoubt {

COMPONENT(TileGrid) { FIELDS(sprite, layer, color, columns, rows, step, jitter, share); }

void TileGrid::OnCreate() {
  // Without a sprite there are no tiles, so the loop in Lay never reaches sprite->frames.
  if (sprite == nullptr) return;
  for (int i = 0; i < columns * rows; ++i) {
    auto& tile = Object::Create("Tile", &object()).Add<SpriteView>();
    tile.sprite = sprite;
    tile.layer = layer;
    tile.color = color;
    tiles_.emplace_back(&tile);
  }
}

void TileGrid::Lay(Generator& chance) {
  const Vec2 middle{static_cast<float>(columns - 1) / 2, static_cast<float>(rows - 1) / 2};
  std::vector<int> deck;  // No frame comes again before all the others have come.
  int index = 0;
  for (SpriteView* tile : tiles_) {
    const int row = index / columns;
    // Index 0 is at the top left and y grows upwards: with 4 rows, the first gets y 3 and the last
    // y 0.
    const Vec2 place{static_cast<float>(index % columns), static_cast<float>(rows - 1 - row)};
    const Vec2 stray{2 * chance.Value() - 1, 2 * chance.Value() - 1};
    if (deck.empty()) {
      deck.resize(sprite->frames);
      std::iota(deck.begin(), deck.end(), 0);
    }
    const auto drawn = deck.begin() + chance.Range(0, static_cast<int>(deck.size()));
    tile->frame = *drawn;
    deck.erase(drawn);
    tile->object().SetPosition(Scaled(place - middle, step) + Scaled(stray, jitter));
    // Drawn last, so a hidden tile has used up its offset and frame draws like a shown one.
    tile->object().SetActive(chance.Value() <= share);
    ++index;
  }
}

}  // namespace redoubt
