/*
 * Paints one patch at a time into a target's pixels, row by row. Rasterise clips the patch to a
 * box, then either takes the bitmap's pixels one for one or filters them. The filtered path treats
 * the parallelogram as two crossing bands, which give the columns touched in each row, the place
 * in the bitmap to read from and how far edge pixels are covered. Either way a row ends in
 * BlendSpan, which is given the tint.
 */
#include "platform/drawing/rasteriser.h"

#include <algorithm>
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

// Clamps before the cast, since casting a float beyond the range of int is undefined. The cast
// cuts towards zero, so 3.2 gives 3 and is raised to 4, while -3.2 gives -3, already its ceiling.
// Needs `low` <= `high`.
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
    // The normal must point from `edge` towards the opposite side, so that depth runs from 0 to
    // `width_` inside, whichever way the patch is mirrored.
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
    return std::clamp(std::min(depth + 0.5F, width_) - std::max(depth - 0.5F, 0.0F), 0.0F, 1.0F);
  }
  // The part of `run` that lies at least `margin` inside both edges.
  Run Narrow(Run run, int y, float margin) const {
    // Depth grows by slope() per column, so both limits are solved for x. With slope 1, width 4
    // and the edge at x = 10.3, depth at column 0 is -9.8: a margin of -0.49 gives columns 10 to
    // 14, and 0.49 gives 11 to 13.
    const float depth = Depth(0, y);
    const float low = margin - depth;
    const float high = width_ - margin - depth;
    if (low > high) return {run.begin, run.begin};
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

// The pixels of `clip` that the patch may touch.
PixelBox Reach(const Patch& patch, PixelBox clip) {
  // A patch wholly to one side of the clip has two sides clamped to the same clip edge, which
  // leaves a box of no width or height.
  const Rect bounds = patch.Bounds();
  return {CeilWithin(std::floor(bounds.min.x), clip.left, clip.right),
          CeilWithin(std::floor(bounds.min.y), clip.top, clip.bottom),
          CeilWithin(bounds.max.x, clip.left, clip.right),
          CeilWithin(bounds.max.y, clip.top, clip.bottom)};
}

void PaintPixelForPixel(const Patch& patch, const RasterTarget& target, PixelBox box,
                        uint32_t* line) {
  const bool mirrored = patch.across.x < 0;
  const auto origin_x = static_cast<int>(patch.origin.x);
  const auto origin_y = static_cast<int>(patch.origin.y);
  // When mirrored, origin_x is the right edge, and the span to reverse starts at the piece column
  // shown at box.right - 1. With origin_x 10, box.right 9 and source.left 0, that is column 1.
  const int column = patch.source.left + (mirrored ? origin_x - box.right : box.left - origin_x);
  for (int y = box.top; y < box.bottom; ++y) {
    const int row = patch.source.top + (patch.down.y < 0 ? origin_y - 1 - y : y - origin_y);
    const uint32_t* from = patch.bitmap->row(row) + column;
    if (mirrored) std::reverse_copy(from, from + box.width(), line);
    BlendSpan(mirrored ? line : from, box.width(), patch.tint, patch.additive,
              target.pixels + y * target.stride + box.left);
  }
}

// Reads the rows of a patch. Where an upright bitmap is drawn out in height, as skies and panels
// are, each of its own rows is filtered along its length only once.
class RowReader {
 public:
  RowReader(const Patch& patch, Vec2 step)
      : patch_(patch),
        step_(step),
        drawn_out_(patch.IsUpright() &&
                   patch.down.y > kDrawnOut * static_cast<float>(patch.source.height())) {}

  void Read(Vec2 start, int count, uint32_t* out) {
    if (!patch_.bitmap) {
      for (int x = 0; x < count; x += kLanes) Store(out + x, Pixels{} + kWhitePixel);
      return;
    }
    if (!drawn_out_) return SampleSpan(*patch_.bitmap, patch_.source, start, step_, count, out);
    // Row centres lie at halves: start.y 7.2 falls between 6.5 and 7.5, 0.7 of the way down.
    const float upper_y = std::floor(start.y - 0.5F) + 0.5F;
    if (upper_.empty() || upper_y != upper_y_) {
      const auto sample = [&](float y, std::vector<uint32_t>& row) {
        row.resize(count + kLanes);
        SampleSpan(*patch_.bitmap, patch_.source, {start.x, y}, step_, count, row.data());
      };
      // One row further down, the old lower row becomes the upper and only one new row is sampled.
      // This relies on start.x and `count` staying the same from row to row, as they do for an
      // upright patch.
      std::swap(upper_, lower_);
      if (upper_.empty() || upper_y != upper_y_ + 1) sample(upper_y, upper_);
      sample(upper_y + 1, lower_);
      upper_y_ = upper_y;
    }
    MixSpans(upper_.data(), lower_.data(), start.y - upper_y, count, out);
  }

 private:
  static constexpr float kDrawnOut = 1.25F;

  const Patch& patch_;
  Vec2 step_;
  bool drawn_out_;
  float upper_y_ = 0;
  std::vector<uint32_t> upper_;
  std::vector<uint32_t> lower_;
};

void PaintFiltered(const Patch& patch, const RasterTarget& target, PixelBox box, uint32_t* line) {
  const Band columns(patch.origin, patch.down, patch.across);
  const Band rows(patch.origin, patch.across, patch.down);
  constexpr float kThinnest = 0.01F;
  if (columns.width() < kThinnest || rows.width() < kThinnest) return;
  const PixelBox& piece = patch.source;
  const Vec2 corner{static_cast<float>(piece.left), static_cast<float>(piece.top)};
  // Piece pixels per window pixel of depth. The check above keeps these divisions away from zero.
  const Vec2 density{static_cast<float>(piece.width()) / columns.width(),
                     static_cast<float>(piece.height()) / rows.width()};
  RowReader reader(patch, Scaled({columns.slope(), rows.slope()}, density));

  for (int y = box.top; y < box.bottom; ++y) {
    const auto inside = [&](Run run, float margin) {
      return rows.Narrow(columns.Narrow(run, y, margin), y, margin);
    };
    const Run touched = inside({box.left, box.right}, -kAlmostHalf);
    const int count = touched.end - touched.begin;
    if (count == 0) continue;
    const Vec2 depth{columns.Depth(touched.begin, y), rows.Depth(touched.begin, y)};
    reader.Read(corner + Scaled(depth, density), count, line);

    const Run covered = inside(touched, kAlmostHalf);
    // Only pixels outside `covered` are dimmed. If none is fully covered, that run is empty and
    // the two edges together span all of `touched`.
    for (const Run edge : {Run{touched.begin, covered.begin}, Run{covered.end, touched.end}}) {
      for (int x = edge.begin; x < edge.end; ++x) {
        uint32_t& pixel = line[x - touched.begin];
        if (pixel != 0) pixel = Dimmed(pixel, columns.Coverage(x, y) * rows.Coverage(x, y));
      }
    }
    BlendSpan(line, count, patch.tint, patch.additive,
              target.pixels + y * target.stride + touched.begin);
  }
}

}  // namespace

bool IsPixelForPixel(const Patch& patch) {
  return patch.bitmap && patch.IsUpright() &&
         std::abs(patch.across.x) == static_cast<float>(patch.source.width()) &&
         std::abs(patch.down.y) == static_cast<float>(patch.source.height()) &&
         patch.origin == Vec2{std::floor(patch.origin.x), std::floor(patch.origin.y)};
}

void Rasterise(const Patch& patch, const RasterTarget& target) {
  const PixelBox box = Reach(patch, target.clip);
  if (box.width() <= 0 || box.height() <= 0) return;
  thread_local std::vector<uint32_t> line;
  // The buffer never shrinks. The extra kLanes take what RowReader stores past `count` when it
  // writes whole lanes.
  line.resize(std::max<size_t>(line.size(), box.width() + kLanes));
  (IsPixelForPixel(patch) ? PaintPixelForPixel : PaintFiltered)(patch, target, box, line.data());
}

}  // namespace redoubt
