#include "platform/drawing/offscreen_display.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace redoubt {
namespace {

// Painting threads, the calling one among them. More would mostly wait on the memory.
constexpr unsigned kMostPainters = 4;
// Fewer rows than this are painted on one thread, as handing them out would cost more.
constexpr int kRowsWorthSharing = 96;
// A ground is painted apart only when at least one part in this many of the rows is painted anew in
// two frames running.
constexpr int kBusyShare = 4;

int HelpersFor(Threading threading) {
  if (threading == Threading::None) return 0;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostPainters)) - 1;
}

int RowCount(std::span<const RowSpan> rows) {
  int count = 0;
  for (const RowSpan& span : rows) count += span.bottom - span.top;
  return count;
}

// The rows from `first` to just before `end`, counted through the spans, as spans.
std::vector<RowSpan> Slice(std::span<const RowSpan> rows, int first, int end) {
  std::vector<RowSpan> slice;
  int passed = 0;
  for (const RowSpan& span : rows) {
    const int height = span.bottom - span.top;
    const int top = std::max(first - passed, 0);
    const int bottom = std::min(end - passed, height);
    if (top < bottom) slice.push_back({span.top + top, span.top + bottom});
    passed += height;
  }
  return slice;
}

// Whether the patch paints every pixel over in one colour, so that what lay there doesn't matter.
bool HidesAll(const Footprint& footprint, PixelSize size) {
  const PixelBox all{0, 0, size.width, size.height};
  const Vec2 corner{static_cast<float>(size.width), static_cast<float>(size.height)};
  return footprint.bitmap == 0 && footprint.tint.a == 1 && !footprint.additive &&
         footprint.clip == all && footprint.origin == Vec2{} &&
         footprint.across == Vec2{corner.x, 0} && footprint.down == Vec2{0, corner.y};
}

PixelBox Within(PixelBox box, PixelBox bounds) {
  return {std::max(box.left, bounds.left), std::max(box.top, bounds.top),
          std::min(box.right, bounds.right), std::min(box.bottom, bounds.bottom)};
}

}  // namespace

OffscreenDisplay::OffscreenDisplay(Vec2 pixels, Threading threading)
    : crew_(HelpersFor(threading)) {
  Resize(pixels);
}

void OffscreenDisplay::Resize(Vec2 pixels) {
  size_ = {std::max(static_cast<int>(pixels.x), 1), std::max(static_cast<int>(pixels.y), 1)};
}

bool OffscreenDisplay::SavePng(const std::string& path) const {
  return surface_ && IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

uint32_t OffscreenDisplay::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xFFFFFF;
}

Vec2 OffscreenDisplay::Pixels() const {
  return {static_cast<float>(size_.width), static_cast<float>(size_.height)};
}

Painter& OffscreenDisplay::BeginFrame() {
  if (!surface_ || size_ != PixelSize{surface_->w, surface_->h}) {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) Fatal(SDL_GetError());
    painters_.clear();
    for (int part = 0; part < crew_.size(); ++part) {
      painters_.emplace_back(static_cast<uint32_t*>(surface_->pixels), size_);
    }
    ground_footprints_.clear();
    steady_ = 0;
    painted_rows_ = 0;
    Forget();
  }
  steps_.clear();
  recorder_.SetClip({0, 0, size_.width, size_.height});
  return recorder_;
}

void OffscreenDisplay::Recorder::Clear(Color color) {
  const PixelSize size = display_.size_;
  const Vec2 corner{static_cast<float>(size.width), static_cast<float>(size.height)};
  display_.steps_.push_back(
      {.patch = {.origin = {}, .across = {corner.x, 0}, .down = {0, corner.y}, .tint = color},
       .clip = {0, 0, size.width, size.height}});
}

void OffscreenDisplay::Recorder::Paint(const PixelPatch& patch) {
  display_.steps_.push_back({patch, clip_});
}

void OffscreenDisplay::Present() {
  if (!surface_) return;
  next_footprints_.clear();
  next_steps_.clear();
  for (size_t index = 0; index < steps_.size(); ++index) {
    const Step& step = steps_[index];
    const PixelBox reach = SoftwarePainter::Reach(step.patch, step.clip);
    if (reach.width() <= 0 || reach.height() <= 0) continue;
    const PixelPatch& patch = step.patch;
    next_footprints_.push_back({.bitmap = patch.bitmap ? patch.bitmap->id() : 0,
                                .source = patch.source,
                                .origin = patch.origin,
                                .across = patch.across,
                                .down = patch.down,
                                .tint = patch.tint,
                                .additive = patch.additive,
                                .clip = step.clip,
                                .top = reach.top,
                                .bottom = reach.bottom});
    next_steps_.push_back(index);
  }
  const bool whole = std::exchange(whole_, false);
  if (whole) {
    changed_ = {{0, size_.height}};
  } else {
    changed_ = ChangedRows(footprints_, next_footprints_);
  }
  const auto steady = static_cast<size_t>(std::ranges::mismatch(footprints_, next_footprints_).in2 -
                                          next_footprints_.begin());
  std::swap(footprints_, next_footprints_);

  const size_t ground = whole ? 0 : GroundFor(steady);
  steady_ = steady;
  painted_rows_ = RowCount(changed_);
  const size_t first = ground == 0 ? 0 : next_steps_[ground - 1] + 1;
  Share(changed_, [&](std::span<const RowSpan> rows, int part) {
    if (ground > 0) {
      auto* pixels = static_cast<uint32_t*>(surface_->pixels);
      for (const RowSpan& span : rows) {
        const ptrdiff_t from = ptrdiff_t{span.top} * size_.width;
        std::copy_n(ground_.data() + from, ptrdiff_t{span.bottom - span.top} * size_.width,
                    pixels + from);
      }
    }
    PaintSteps(rows, first, steps_.size(), painters_[part]);
  });
  steps_.clear();
}

// The ground is painted anew while many rows are painted in frame after frame, from the first
// patches that the last three frames shared, when it held others or fewer. Frames that paint a few
// rows keep the ground that they have, as painting all of it would cost more than it saves.
size_t OffscreenDisplay::GroundFor(size_t steady) {
  const size_t kept = ground_footprints_.size();
  const bool holds =
      kept > 0 && kept <= footprints_.size() &&
      std::equal(ground_footprints_.begin(), ground_footprints_.end(), footprints_.begin());
  const size_t shared = std::min(steady, steady_);
  const int rows = RowCount(changed_);
  const bool busy = std::min(rows, painted_rows_) * kBusyShare >= size_.height;
  if (!busy || shared == 0 || (holds && shared <= kept) || !HidesAll(footprints_.front(), size_)) {
    return holds ? kept : 0;
  }
  // Plain copies and fills cost about as much as copying the ground would.
  const size_t end = next_steps_[shared - 1] + 1;
  const auto filters = [](const Step& step) { return SoftwarePainter::Filters(step.patch); };
  if (std::none_of(steps_.begin(), steps_.begin() + ptrdiff_t(end), filters)) {
    return holds ? kept : 0;
  }

  ground_.resize(static_cast<size_t>(size_.width) * size_.height);
  ground_footprints_.assign(footprints_.begin(), footprints_.begin() + ptrdiff_t(shared));
  std::vector<SoftwarePainter> painters(crew_.size(), SoftwarePainter(ground_.data(), size_));
  const std::vector<RowSpan> all{{0, size_.height}};
  Share(all,
        [&](std::span<const RowSpan> rows, int part) { PaintSteps(rows, 0, end, painters[part]); });
  return shared;
}

void OffscreenDisplay::Share(std::span<const RowSpan> rows,
                             const std::function<void(std::span<const RowSpan>, int part)>& paint) {
  const int count = RowCount(rows);
  if (count < kRowsWorthSharing || crew_.size() == 1) return paint(rows, 0);
  const int parts = crew_.size();
  crew_.Run([&](int part) {
    paint(Slice(rows, count * part / parts, count * (part + 1) / parts), part);
  });
}

void OffscreenDisplay::PaintSteps(std::span<const RowSpan> rows, size_t first, size_t end,
                                  SoftwarePainter& painter) const {
  for (const RowSpan& span : rows) {
    const PixelBox band{0, span.top, size_.width, span.bottom};
    for (size_t index = first; index < end; ++index) {
      const Step& step = steps_[index];
      const PixelBox clip = Within(step.clip, band);
      if (clip.width() <= 0 || clip.height() <= 0) continue;
      painter.SetClip(clip);
      painter.Paint(step.patch);
    }
  }
}

}  // namespace redoubt
