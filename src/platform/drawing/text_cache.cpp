/*
 * Renders lines of text to bitmaps and finds them again by their text, face, unfaded colours and
 * relative outline. Get compares the sizes asked for in this frame and the last to tell whether a
 * line is changing size, and then accepts a bitmap of a nearby size or has Make render an
 * oversized one. BeginFrame must run once a frame, as both this comparison and the dropping of old
 * bitmaps rest on its count.
 */
#include "platform/drawing/text_cache.h"

#include <algorithm>
#include <utility>

#include "platform/drawing/lettering.h"

namespace redoubt {
namespace {

constexpr int kFramesKept = 120;
// How far a bitmap may be scaled while its line is changing size.
constexpr float kLeastScale = 0.5F;
constexpr float kMostScale = 1.2F;
// A line that is changing size is made this much too large, so that the bitmap lasts a while.
constexpr float kHeadroom = 1.5F;

// The outline's colour when the letters are at full opacity.
Color UnfadedOutline(const TextLine& line) {
  // The outline's opacity includes the line's fading, which is divided out: 0.4 on a line at 0.5
  // gives 0.8 throughout the fade.
  Color color = line.outlineColor;
  color.a = std::min(color.a / line.color.a, 1.0F);
  return color;
}

Color Unfaded(Color color) { return {color.r, color.g, color.b, 1}; }

}  // namespace

float TextCache::Quantised(float size) { return std::round(size * 4) / 4; }

void TextCache::BeginFrame() {
  if (++frame_ % (kFramesKept / 4) != 0) return;
  for (auto& [key, entry] : entries_) {
    std::erase_if(entry.renditions,
                  [this](const Rendition& old) { return frame_ - old.lastUsed > kFramesKept; });
  }
  std::erase_if(entries_, [](const auto& entry) { return entry.second.renditions.empty(); });
}

const TextCache::Rendition& TextCache::Get(const TextLine& line, float size, bool exact) {
  // The outline counts in relation to the size, so a line that grows keeps its entry: 1.5 at size
  // 30 is 50, as is 3 at 60.
  Entry& entry = entries_[{std::string(line.text), line.face, PixelOf(Unfaded(line.color)),
                           PixelOf(UnfadedOutline(line)),
                           static_cast<int>(std::lround(line.outline / line.size * 1000))}];
  if (entry.lastAsked != frame_) {
    // Unless the line was asked for in the last frame, its sizes are out of date, and it counts as
    // new rather than changing.
    if (entry.lastAsked != frame_ - 1) entry.sizesNow.clear();
    std::swap(entry.sizesBefore, entry.sizesNow);
    entry.sizesNow.clear();
    entry.lastAsked = frame_;
  }
  entry.sizesNow.push_back(size);
  // One text may rest at several sizes in a frame, so only a size missing from the whole last
  // frame means change.
  const bool changing =
      !exact && !entry.sizesBefore.empty() && std::ranges::count(entry.sizesBefore, size) == 0;

  std::list<Rendition>& renditions = entry.renditions;
  auto found = std::ranges::find(renditions, size, &Rendition::size);
  if (found == renditions.end() && changing) {
    found = std::ranges::find_if(renditions, [size](const Rendition& near) {
      // A line changing at size 20 is made at 30, which then serves sizes from 15 to 36.
      return size >= near.size * kLeastScale && size <= near.size * kMostScale;
    });
  }
  if (found == renditions.end()) {
    found = renditions.insert(found, Make(line, changing ? Quantised(size * kHeadroom) : size));
  }
  found->lastUsed = frame_;
  return *found;
}

TextCache::Rendition TextCache::Make(const TextLine& line, float size) {
  const float outline = std::max(line.outline / line.size * size, 0.0F);
  const auto mask = fonts_.Render(line.text, line.face, size, OutlineMargin(outline));
  // The rendition without a bitmap is kept as well, so the rendering isn't repeated in each frame.
  if (!mask) return {size};
  return {size, mask->origin,
          PaintLetters(*mask, Unfaded(line.color), outline, UnfadedOutline(line))};
}

}  // namespace redoubt
