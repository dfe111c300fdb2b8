#include "platform/drawing/frame_changes.h"

#include <algorithm>

namespace redoubt {
namespace {

// How far ahead the two lists are searched for a patch that has moved, been added or gone.
constexpr int kLookAhead = 16;
// Spans closer than this are painted as one.
constexpr int kNearRows = 8;

// Where `wanted` comes within the next few of `list` after `from`; 0 if it doesn't.
int Distance(std::span<const Footprint> list, size_t from, const Footprint& wanted) {
  const size_t last = std::min(list.size(), from + kLookAhead + 1);
  for (size_t i = from + 1; i < last; ++i) {
    if (list[i] == wanted) return static_cast<int>(i - from);
  }
  return 0;
}

std::vector<RowSpan> Merged(std::vector<RowSpan> spans) {
  std::ranges::sort(spans, {}, &RowSpan::top);
  std::vector<RowSpan> merged;
  for (const RowSpan& span : spans) {
    if (span.bottom <= span.top) continue;
    if (!merged.empty() && span.top <= merged.back().bottom + kNearRows) {
      merged.back().bottom = std::max(merged.back().bottom, span.bottom);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

}  // namespace

// Pairs patches of the two frames up in order, so that each pair is painted at the same point of
// both frames; a pixel that only paired patches touch comes out the same. What has no partner
// changes its rows. The lists are mostly alike, so a short search ahead finds the partners.
std::vector<RowSpan> ChangedRows(std::span<const Footprint> before,
                                 std::span<const Footprint> after) {
  std::vector<RowSpan> changed;
  const auto lone = [&changed](const Footprint& footprint) {
    changed.push_back({footprint.top, footprint.bottom});
  };
  size_t i = 0;
  size_t j = 0;
  while (i < before.size() && j < after.size()) {
    if (before[i] == after[j]) {
      ++i;
      ++j;
      continue;
    }
    const int gone = Distance(before, i, after[j]);
    const int added = Distance(after, j, before[i]);
    if (gone != 0 && (added == 0 || gone <= added)) {
      for (const size_t end = i + gone; i < end; ++i) lone(before[i]);
    } else if (added != 0) {
      for (const size_t end = j + added; j < end; ++j) lone(after[j]);
    } else {
      lone(before[i++]);
      lone(after[j++]);
    }
  }
  for (; i < before.size(); ++i) lone(before[i]);
  for (; j < after.size(); ++j) lone(after[j]);
  return Merged(std::move(changed));
}

}  // namespace redoubt
