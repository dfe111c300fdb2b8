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
  for (const Step& step : steps_) {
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
  }
  if (std::exchange(whole_, false)) {
    changed_ = {{0, size_.height}};
  } else {
    changed_ = ChangedRows(footprints_, next_footprints_);
  }
  std::swap(footprints_, next_footprints_);

  const int rows = RowCount(changed_);
  if (rows < kRowsWorthSharing || crew_.size() == 1) {
    PaintRows(changed_, painters_.front());
  } else {
    const int parts = crew_.size();
    crew_.Run([&](int part) {
      PaintRows(Slice(changed_, rows * part / parts, rows * (part + 1) / parts), painters_[part]);
    });
  }
  steps_.clear();
}

void OffscreenDisplay::PaintRows(std::span<const RowSpan> rows, SoftwarePainter& painter) const {
  for (const RowSpan& span : rows) {
    const PixelBox band{0, span.top, size_.width, span.bottom};
    for (const Step& step : steps_) {
      const PixelBox clip = Within(step.clip, band);
      if (clip.width() <= 0 || clip.height() <= 0) continue;
      painter.SetClip(clip);
      painter.Paint(step.patch);
    }
  }
}

}  // namespace redoubt
