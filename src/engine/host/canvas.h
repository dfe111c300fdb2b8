#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace redoubt {

// A picture of the asset build: one PNG with its frames side by side. Lengths are in units.
struct Sprite {
  int id = 0;        // 0, 1, 2 ... in the order of the sprite index.
  std::string name;  // "Tanks/player_side"
  std::string file;  // "Sprites/Tanks/player_side.png", in the data folder.
  int frames = 1;
  Vec2 size;    // Of one frame.
  Vec2 centre;  // Of a frame, as seen from its pivot.
  Rect border;  // The margins that nine-slicing keeps: min is left and bottom, max right and top.
};

// A piece of a sprite, or a plain colour, drawn as a parallelogram.
struct Quad {
  const Sprite* sprite = nullptr;  // None: filled with `tint`.
  int frame = 0;
  Rect source{{0, 0}, {1, 1}};  // The piece, as fractions of the frame, y up.
  Vec2 origin;                  // Where the piece's bottom left corner goes.
  Vec2 across;                  // From there to its bottom right corner.
  Vec2 up;                      // From there to its top left corner.
  Color tint;
  bool grey = false;
  bool additive = false;
};

// Chinese, Japanese and Korean draw some of the same characters differently.
enum class FontFace { Simplified, Traditional, Japanese, Korean };

// One upright line of text.
struct TextLine {
  std::string_view text;  // UTF-8.
  FontFace face = FontFace::Simplified;
  Vec2 origin;     // The left end of the baseline.
  float size = 0;  // The height of an em.
  Color color;
  float outline = 0;  // Width of the outline around the letters.
  Color outlineColor;
};

// What the engine draws on. Everything is in view units, y up, with the origin in the middle of
// the window; later calls cover earlier ones.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Says that these will be drawn sooner or later, so that they can be made ready in good time.
  // They outlive every later call.
  virtual void Expect(std::span<const Sprite> sprites) = 0;

  virtual void BeginFrame() = 0;
  virtual void SetClip(std::optional<Rect> clip) = 0;
  virtual void Draw(const Quad& quad) = 0;
  virtual void Draw(const TextLine& line) = 0;
  // Shows the frame. A real window waits here for the display.
  virtual void EndFrame() = 0;

  // The width of a line at size 1. It is the same in every window.
  virtual float TextWidth(std::string_view text, FontFace face) = 0;
  virtual bool HasGlyph(char32_t character, FontFace face) = 0;
};

}  // namespace redoubt
