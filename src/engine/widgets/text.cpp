/*
 * Lays words out lazily and draws them line by line. Draw goes through Bounds to layout(), which
 * refits the text only when something it depends on has changed, and then works from the stored
 * result. Positions are found in the object's frame and turned into view points, while sizes are
 * multiplied by the zoom.
 */
#include "engine/widgets/text.h"

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

constexpr float kAscent = 0.87F;  // From the top of a line to its baseline, in ems.

struct Typography {
  FontFace face = FontFace::Simplified;
};

}  // namespace

COMPONENT(Text) {
  INHERITS(Graphic);
  FIELDS(text, size, minSize, wrap, align, outline, outlineColor);
}

// The face is part of the layout request, so texts are fitted again the next time their layout is
// asked for.
void Text::SetFace(FontFace face) { Engine::Local<Typography>().face = face; }

const TextLayout& Text::layout() const {
  // Leaves room for the outline at both ends of a line; LeftEnd moves the left and right
  // alignments in by the same amount.
  const Vec2 room = object().size() - Vec2{2 * outline, 0};
  TextLayout::Request request{text, Engine::Local<Typography>().face, room, size, minSize, wrap};
  // The stored request is empty at first, so the first call lays out in any case.
  if (request != request_) {
    layout_ = TextLayout::Fit(request, Engine::platform().canvas());
    request_ = std::move(request);
  }
  return layout_;
}

float Text::LeftEnd(float width) const {
  if (align == Align::Left) return object().box().min.x + outline;
  if (align == Align::Right) return object().box().max.x - outline - width;
  return -width / 2;
}

Rect Text::Bounds() const {
  const Vec2 extent = layout().Extent();
  return Rect::Around({LeftEnd(extent.x) + extent.x / 2, 0}, extent);
}

void Text::Draw(const Brush& brush) const {
  if (text.empty()) return;
  const Rect bounds = Bounds();
  // The length that one unit of the object's up axis has in the view; a text scaled to nothing is
  // not drawn.
  const float zoom = Length(brush.toView.basis.y.xy());
  if (zoom <= 0 || !brush.toView.Apply(bounds).Bounds().Overlaps(brush.view)) return;

  // A text that had to shrink gets a finer outline too.
  const float outline_width = outline * zoom * layout_.size / size;
  float baseline = bounds.max.y - kAscent * layout_.size;
  for (const TextLayout::Line& line : layout_.lines) {
    brush.canvas.Draw(TextLine{line.text, Engine::Local<Typography>().face,
                               brush.toView.Apply(Vec3(LeftEnd(line.width), baseline)).xy(),
                               layout_.size * zoom, color.Faded(brush.opacity), outline_width,
                               outlineColor.Faded(brush.opacity * color.a)});
    baseline -= TextLayout::kLineSpacing * layout_.size;
  }
}

}  // namespace redoubt
