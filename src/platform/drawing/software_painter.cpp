/*
 * Paints patches and plain colours straight into pixels in memory. Paint clips a patch to a box
 * and picks one of three routes: a fill for plain colour on whole pixels, a row by row transfer
 * where bitmap and window pixels match one to one, and filtering for the rest. Filtering measures
 * depth in two crossing bands, which gives both the place to read in the bitmap and the coverage
 * at the edges. The routes share `line_` as scratch space for one row, so nothing in it outlasts
 * the patch.
 */
#include "platform/drawing/software_painter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drawing/lanes.h"
#include "platform/drawing/spans.h"

namespace redoubt {
namespace {

constexpr uint32_t kWhitePixel = 0xFFFFFFFF;
// Keeps rounding errors from making a pixel that just touches an edge count as lying on it.
constexpr float kAlmostHalf = 0.49F;

// Columns of one row; `end` lies just outside.
struct Run {
  int begin;
  int end;
};

int CeilWithin(float value, int low, int high) {
  const float within = std::clamp(value, static_cast<float>(low), static_cast<float>(high));
  const auto whole = static_cast<int>(within);
  return static_cast<float>(whole) < within ? whole + 1 : whole;
}

// The strip between two opposite edges of a parallelogram. Depths are pixels into it.
class Band {
 public:
  Band(Vec2 origin, Vec2 edge, Vec2 crossing)
      : origin_(origin), normal_(Normalized({-edge.y, edge.x})), width_(Dot(normal_, crossing)) {
    // Turns the normal to face the opposite edge, so that depth counts up from 0 to `width_` for
    // mirrored patches too.
    if (width_ >= 0) return;
    normal_ = -normal_;
    width_ = -width_;
  }

  float width() const { return width_; }
  // How much deeper each column lies than the one before.
  float slope() const { return normal_.x; }
  float Depth(int x, int y) const {
    return Dot(normal_, Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} - origin_);
  }
  // How much of the pixel lies inside.
  float Coverage(int x, int y) const {
    const float depth = Depth(x, y);
    // The pixel is taken as the stretch from depth - 0.5 to depth + 0.5, and overlapped with 0 to
    // `width_`. At depth 0.2 in a band 4 wide, 0.7 of it lies inside.
    return std::clamp(std::min(depth + 0.5F, width_) - std::max(depth - 0.5F, 0.0F), 0.0F, 1.0F);
  }
  // The part of `run` that lies at least `margin` inside both edges.
  Run Narrow(Run run, int y, float margin) const {
    const float depth = Depth(0, y);
    const float low = margin - depth;
    const float high = width_ - margin - depth;
    if (low > high) return {run.begin, run.begin};
    // Along a row parallel to the edges depth never changes, so the run is kept whole or dropped,
    // and the division by the slope is avoided.
    if (slope() == 0) return low <= 0 && high >= 0 ? run : Run{run.begin, run.begin};
    const int a = CeilWithin(low / slope(), run.begin, run.end);
    const int b = CeilWithin(high / slope(), run.begin, run.end);
    return {std::min(a, b), std::max(a, b)};
  }

 private:
  Vec2 origin_;
  Vec2 normal_;
  float width_;
};

// Whether each pixel of the patch's piece lands on one pixel of the window, mirrored or not.
bool IsPixelForPixel(const PixelPatch& patch) {
  return patch.IsOnWholePixels() &&
         std::abs(patch.across.x) == static_cast<float>(patch.source.width()) &&
         std::abs(patch.down.y) == static_cast<float>(patch.source.height());
}

// Whether nothing shows through the patch, and its pixels keep their colours.
bool IsPlainCover(const PixelPatch& patch) {
  return patch.bitmap && patch.bitmap->opaque() && patch.tint == kWhite && !patch.additive;
}

// Reads the rows of a patch from the top down. Of an upright bitmap, as most large ones are, each
// row is filtered along its length only once.
class RowReader {
 public:
  RowReader(const PixelPatch& patch, Vec2 step) : patch_(patch), step_(step) {}

  void Read(Vec2 start, int count, uint32_t* out) {
    if (!patch_.bitmap) {
      std::fill_n(out, count, kWhitePixel);
    } else if (patch_.IsUpright() && patch_.down.y > 0) {
      ReadUpright(start, count, out);
    } else {
      SampleSpan(*patch_.bitmap, patch_.source, start, step_, count, out);
    }
  }

 private:
  struct Row {
    // No bitmap row has this number, so the first request for a slot always filters.
    int y = -1;
    std::vector<uint32_t> pixels;
  };

  void ReadUpright(Vec2 start, int count, uint32_t* out) {
    const PixelBox& piece = patch_.source;
    // Built at the first row read and then kept, as an upright patch has the same start.x and
    // `count` in each row it touches.
    if (!columns_) columns_.emplace(piece, start.x, step_.x, count);
    const auto filtered = [&](int y) {
      // Neighbouring rows differ in parity, so they never share a slot. Moving from rows 6 and 7
      // to 7 and 8 keeps 7 and filters only 8, in the place of 6.
      Row& row = rows_[y % rows_.size()];
      if (std::exchange(row.y, y) != y) {
        row.pixels.resize(count + kLanes);
        columns_->Sample(patch_.bitmap->row(y), row.pixels.data());
      }
      return row.pixels.data();
    };
    // Row centres lie at halves, so start.y 7.2 becomes 6.7, which mixes rows 6 and 7 at 0.7. The
    // clamp keeps rows outside the piece from bleeding in at its top and bottom.
    const float y = std::clamp(start.y - 0.5F, static_cast<float>(piece.top),
                               static_cast<float>(piece.bottom - 1));
    const auto upper = static_cast<int>(y);
    MixSpans(filtered(upper), filtered(std::min(upper + 1, piece.bottom - 1)),
             y - static_cast<float>(upper), count, out);
  }

  const PixelPatch& patch_;
  Vec2 step_;
  std::optional<ColumnMap> columns_;
  std::array<Row, 2> rows_;
};

}  // namespace

PixelBox SoftwarePainter::Reach(const PixelPatch& patch, PixelBox clip) {
  const Rect bounds = patch.Bounds();
  return {CeilWithin(std::floor(bounds.min.x), clip.left, clip.right),
          CeilWithin(std::floor(bounds.min.y), clip.top, clip.bottom),
          CeilWithin(bounds.max.x, clip.left, clip.right),
          CeilWithin(bounds.max.y, clip.top, clip.bottom)};
}

// `line_` holds one row of the surface and kLanes to spare, so a clip must be no wider than the
// surface.
SoftwarePainter::SoftwarePainter(uint32_t* pixels, PixelSize size)
    : pixels_(pixels), size_(size), line_(size.width + kLanes) {}

// Covers the whole surface, whatever `clip_` says.
void SoftwarePainter::Clear(Color color) { Fill(color, false, {0, 0, size_.width, size_.height}); }

bool SoftwarePainter::Filters(const PixelPatch& patch) {
  // Must agree with the choice of route in Paint.
  return patch.bitmap ? !IsPixelForPixel(patch) : !patch.IsOnWholePixels();
}

void SoftwarePainter::Paint(const PixelPatch& patch) {
  const PixelBox box = Reach(patch, clip_);
  if (box.width() <= 0 || box.height() <= 0) return;
  // Tested first, since IsPixelForPixel does not look at the bitmap pointer and PaintPixelForPixel
  // reads through it.
  if (!patch.bitmap && patch.IsOnWholePixels()) {
    Fill(patch.tint, patch.additive, box);
  } else if (IsPixelForPixel(patch)) {
    PaintPixelForPixel(patch, box);
  } else {
    PaintFiltered(patch, box);
  }
}

void SoftwarePainter::Fill(Color tint, bool additive, PixelBox box) {
  // The tint is already in these pixels, so the blend below takes kWhite; passing `tint` again
  // would apply it twice.
  std::fill_n(line_.begin(), box.width(), PixelOf(tint));
  for (int y = box.top; y < box.bottom; ++y) {
    if (tint.a == 1 && !additive) {
      std::copy_n(line_.data(), box.width(), PixelAt(box.left, y));
    } else {
      BlendSpan(line_.data(), box.width(), kWhite, additive, PixelAt(box.left, y));
    }
  }
}

void SoftwarePainter::PaintPixelForPixel(const PixelPatch& patch, PixelBox box) {
  const bool mirrored = patch.across.x < 0;
  const bool covers = IsPlainCover(patch);
  const auto origin_x = static_cast<int>(patch.origin.x);
  const auto origin_y = static_cast<int>(patch.origin.y);
  const int column = patch.source.left + (mirrored ? origin_x - box.right : box.left - origin_x);
  for (int y = box.top; y < box.bottom; ++y) {
    // An upside-down patch has its origin at the bottom, so window row origin_y - 1 shows the top
    // row of the piece.
    const int row = patch.source.top + (patch.down.y < 0 ? origin_y - 1 - y : y - origin_y);
    const uint32_t* from = patch.bitmap->row(row) + column;
    if (mirrored) {
      std::reverse_copy(from, from + box.width(), line_.begin());
      from = line_.data();
    }
    if (covers) {
      std::copy_n(from, box.width(), PixelAt(box.left, y));
    } else {
      BlendSpan(from, box.width(), patch.tint, patch.additive, PixelAt(box.left, y));
    }
  }
}

void SoftwarePainter::PaintFiltered(const PixelPatch& patch, PixelBox box) {
  uint32_t* line = line_.data();
  // Off whole pixels, edge pixels are dimmed and must blend with what lies beneath, even if the
  // bitmap is opaque.
  const bool covers = IsPlainCover(patch) && patch.IsOnWholePixels();
  const Band columns(patch.origin, patch.down, patch.across);
  const Band rows(patch.origin, patch.across, patch.down);
  constexpr float kThinnest = 0.01F;
  if (columns.width() < kThinnest || rows.width() < kThinnest) return;
  const PixelBox& piece = patch.source;
  const Vec2 corner{static_cast<float>(piece.left), static_cast<float>(piece.top)};
  const Vec2 density{static_cast<float>(piece.width()) / columns.width(),
                     static_cast<float>(piece.height()) / rows.width()};
  RowReader reader(patch, Scaled({columns.slope(), rows.slope()}, density));

  for (int y = box.top; y < box.bottom; ++y) {
    const auto inside = [&](Run run, float margin) {
      return rows.Narrow(columns.Narrow(run, y, margin), y, margin);
    };
    // A pixel is touched with its centre up to 0.49 outside an edge, and covered from 0.49 inside
    // it.
    const Run touched = inside({box.left, box.right}, -kAlmostHalf);
    const int count = touched.end - touched.begin;
    if (count == 0) continue;
    const Vec2 depth{columns.Depth(touched.begin, y), rows.Depth(touched.begin, y)};
    reader.Read(corner + Scaled(depth, density), count, line);

    const Run covered = inside(touched, kAlmostHalf);
    for (const Run edge : {Run{touched.begin, covered.begin}, Run{covered.end, touched.end}}) {
      for (int x = edge.begin; x < edge.end; ++x) {
        uint32_t& pixel = line[x - touched.begin];
        if (pixel != 0) pixel = Dimmed(pixel, columns.Coverage(x, y) * rows.Coverage(x, y));
      }
    }
    if (covers) {
      std::copy_n(line, count, PixelAt(touched.begin, y));
    } else {
      BlendSpan(line, count, patch.tint, patch.additive, PixelAt(touched.begin, y));
    }
  }
}

}  // namespace redoubt
