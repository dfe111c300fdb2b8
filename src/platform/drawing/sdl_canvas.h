#pragma once

#include "engine/host/canvas.h"
#include "engine/host/viewport.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/sprite_cache.h"
#include "platform/drawing/text_cache.h"

namespace redoubt {

// The canvas of both platforms. It turns quads and text into patches, and sets what is upright on
// whole pixels, where it is sharpest and cheapest to paint.
class SdlCanvas : public Canvas {
 public:
  SdlCanvas(Display& display, const DataFolder& folder, Threading threading);

  std::span<const Sprite> expected() const { return expected_; }
  void WaitForSprites() { sprites_.Wait(); }

  void Expect(std::span<const Sprite> sprites) override;
  void BeginFrame() override;
  void SetClip(std::optional<Rect> clip) override;
  void Draw(const Quad& quad) override;
  void Draw(const TextLine& line) override;
  void EndFrame() override;
  float TextWidth(std::string_view text, FontFace face) override;
  bool HasGlyph(char32_t character, FontFace face) override;

 private:
  bool Shows(const PixelPatch& patch) const;
  void DrawWhole(const Quad& quad, PixelPatch patch);
  void DrawPiece(const Quad& quad, PixelPatch patch);

  Display& display_;
  Threading threading_;
  std::span<const Sprite> expected_;
  SpriteCache sprites_;
  Fonts fonts_;
  TextCache texts_{fonts_};
  Viewport viewport_{{}};
  Painter* painter_ = nullptr;  // Only during a frame.
  Rect clip_;                   // In pixels.
};

}  // namespace redoubt
