/*
 * Samples, mixes and blends rows of premultiplied 32-bit pixels, four at a time and in whole
 * numbers. SampleSpan filters along a line in any direction, from four neighbours for each place.
 * For upright pictures a ColumnMap works out the columns and weights once and filters single rows
 * with them, and MixSpans joins two rows into one. BlendSpan lays a finished row on the target.
 * Weights run from 0 to 256, so that 256 keeps a channel exactly and dividing is a shift by 8.
 * Sampling and mixing handle whole groups of four, so their output needs room for the count
 * rounded up.
 */
#include "platform/drawing/spans.h"

#include <algorithm>
#include <array>

#include "platform/drawing/lanes.h"

namespace redoubt {
namespace {

// The same code once more for processors with wider instructions, chosen as the program starts. The
// arithmetic is the same, so both paint the same pixels. The choice is made before the sanitizers
// are ready, which they don't survive, so their builds keep to the one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define REDOUBT_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define REDOUBT_SANITIZED
#endif

#if defined(__x86_64__) && !defined(REDOUBT_SANITIZED)
#define REDOUBT_WIDER_TOO __attribute__((target_clones("avx2", "default")))
#else
#define REDOUBT_WIDER_TOO
#endif

// Four pixels with room in each channel to be multiplied by a weight of up to 256.
struct Wide {
  // Blue and green, the lower channel of each half, sit in the even lanes, red and alpha in the
  // odd ones. The largest product, 255 * 256 = 65280, still fits 16 bits.
  Shorts blueRed;
  Shorts greenAlpha;
};

inline Wide Widened(Pixels pixels) { return {As<Shorts>(pixels) & 0xFF, As<Shorts>(pixels) >> 8}; }

// Divides by 256 on the way.
inline Pixels Narrowed(Shorts blue_red, Shorts green_alpha) {
  // Green and alpha belong in the upper byte of their lanes, so dividing by 256 and shifting back
  // cancel out, and clearing the low byte is enough.
  return As<Pixels>(blue_red >> 8 | (green_alpha & 0xFF00));
}

inline Pixels Weighted(Pixels pixels, Wide weights) {
  const Wide wide = Widened(pixels);
  return Narrowed(wide.blueRed * weights.blueRed, wide.greenAlpha * weights.greenAlpha);
}

// Each pixel's weight, for both halves of it.
inline Shorts Doubled(Pixels weights) { return As<Shorts>(weights | weights << 16); }

// The two weights add up to 256, so the sum can't overflow a lane. Channels of 100 and 200 at
// weight 64 give (100 * 192 + 200 * 64) >> 8 = 125.
inline Pixels Mixed(Pixels first, Pixels second, Shorts weight) {
  const Wide a = Widened(first);
  const Wide b = Widened(second);
  const Shorts rest = 256 - weight;
  return Narrowed(a.blueRed * rest + b.blueRed * weight,
                  a.greenAlpha * rest + b.greenAlpha * weight);
}

inline Pixels Over(Pixels top, Pixels bottom) {
  // The top bit of alpha is taken off once more, so that alpha 255 leaves a rest of 0 and alpha 0
  // one of 256, both exact. As no channel of a premultiplied pixel exceeds its alpha, the sum
  // below stays within 255 and never carries into the next channel.
  const Shorts rest = Doubled(256 - (top >> 24) - (top >> 31));
  return top + Weighted(bottom, {rest, rest});
}

inline Pixels Added(Pixels top, Pixels bottom) {
  return As<Pixels>(SaturatedSum(As<Bytes>(top), As<Bytes>(bottom)));
}

// Places along one axis of a piece, kept inside it, in 256ths of a pixel from the first's middle.
inline Ints FixedPlaces(Floats places, int first, int end) {
  const Floats low = Floats{} + static_cast<float>(first);
  const Floats high = Floats{} + static_cast<float>(end - 1);
  // A pixel's middle lies at a half, so 3.75 becomes 3.25 and then 832: pixel 3, with weight 64
  // for the next one. At the upper limit the weight is 0, so nothing outside the piece shows,
  // though Gather still reads there. The memory must be readable that far.
  places -= 0.5F;
  places = places > low ? places : low;
  places = places < high ? places : high;
  return __builtin_convertvector(places * 256, Ints);
}

// Four pixels, and the four to the right of them.
struct Neighbours {
  Pixels left;
  Pixels right;
};

inline Neighbours Gather(const uint32_t* pixels, const int32_t* offsets) {
  const auto pair = [pixels](int offset) { return Load<uint64_t>(pixels + offset); };
  // Each 64-bit read fetches a pixel together with its right neighbour. The shuffles then part the
  // even places, which are the left pixels, from the odd ones.
  const auto a = As<Pixels>(Pairs{pair(offsets[0]), pair(offsets[1])});
  const auto b = As<Pixels>(Pairs{pair(offsets[2]), pair(offsets[3])});
  return {__builtin_shufflevector(a, b, 0, 2, 4, 6), __builtin_shufflevector(a, b, 1, 3, 5, 7)};
}

template <Pixels (*Blend)(Pixels, Pixels), bool Tinted>
void BlendWith(const uint32_t* from, int count, Wide tint, uint32_t* to) {
  const auto blend = [tint](Pixels top, Pixels bottom) {
    return Blend(Tinted ? Weighted(top, tint) : top, bottom);
  };
  int done = 0;
  for (; done + kLanes <= count; done += kLanes) {
    const Pixels top = Load<Pixels>(from + done);
    // Clear pixels change nothing in either blend, so the target needn't be read or written for
    // them.
    if (!AllZero(top)) Store(to + done, blend(top, Load<Pixels>(to + done)));
  }
  // The last one to three pixels go singly through lane 0, so nothing past `count` is read or
  // written. With 10 pixels, two groups are followed by pixels 8 and 9.
  for (; done < count; ++done) {
    to[done] = blend(Pixels{from[done]}, Pixels{to[done]})[0];
  }
}

}  // namespace

REDOUBT_WIDER_TOO void SampleSpan(const Bitmap& bitmap, PixelBox piece, Vec2 start, Vec2 step,
                                  int count, uint32_t* out) {
  // The places are worked out a batch ahead, so that the reads don't wait for the arithmetic.
  constexpr int kBatch = 64;
  std::array<int32_t, kBatch> offsets;
  std::array<Shorts, kBatch / kLanes> rightward;
  std::array<Shorts, kBatch / kLanes> downward;
  const uint32_t* pixels = bitmap.row(0);
  const int width = bitmap.width();
  Floats index{0, 1, 2, 3};
  for (; count > 0; count -= kBatch, out += kBatch) {
    const int batch = std::min(count, kBatch);
    // `index` runs on through all batches, and each place is computed from `start` anew, so
    // rounding errors don't add up along the span.
    for (int i = 0; i < batch; i += kLanes, index += kLanes) {
      const Ints x = FixedPlaces(start.x + index * step.x, piece.left, piece.right);
      const Ints y = FixedPlaces(start.y + index * step.y, piece.top, piece.bottom);
      // Rows are `width` pixels apart, so one offset serves both rows: the lower one is read from
      // `pixels + width`.
      Store(&offsets[i], (y >> 8) * width + (x >> 8));
      rightward[i / kLanes] = Doubled(As<Pixels>(x & 0xFF));
      downward[i / kLanes] = Doubled(As<Pixels>(y & 0xFF));
    }
    for (int i = 0; i < batch; i += kLanes) {
      const Neighbours upper = Gather(pixels, &offsets[i]);
      const Neighbours lower = Gather(pixels + width, &offsets[i]);
      if (AllZero(upper.left | upper.right | lower.left | lower.right)) {
        Store(out + i, Pixels{});
        continue;
      }
      Store(out + i,
            Mixed(Mixed(upper.left, upper.right, rightward[i / kLanes]),
                  Mixed(lower.left, lower.right, rightward[i / kLanes]), downward[i / kLanes]));
    }
  }
}

// The columns are rounded up to whole groups, 12 for a count of 10, so that the last store fits.
// `weights_` takes its size from `columns_`, which must stay declared before it.
ColumnMap::ColumnMap(PixelBox piece, float start, float step, int count)
    : columns_(static_cast<size_t>((count + kLanes - 1) / kLanes) * kLanes),
      weights_(columns_.size()) {
  Floats index{0, 1, 2, 3};
  for (int done = 0; done < count; done += kLanes, index += kLanes) {
    const Ints x = FixedPlaces(start + index * step, piece.left, piece.right);
    Store(&columns_[done], x >> 8);
    Store(&weights_[done], Doubled(As<Pixels>(x & 0xFF)));
  }
}

namespace {

REDOUBT_WIDER_TOO void SampleColumns(const uint32_t* row, const int32_t* columns,
                                     const uint32_t* weights, size_t count, uint32_t* out) {
  for (size_t done = 0; done < count; done += kLanes) {
    const auto [left, right] = Gather(row, columns + done);
    // The weights were stored already doubled, so they load straight into the 16-bit lanes.
    Store(out + done, Mixed(left, right, Load<Shorts>(weights + done)));
  }
}

}  // namespace

void ColumnMap::Sample(const uint32_t* row, uint32_t* out) const {
  SampleColumns(row, columns_.data(), weights_.data(), columns_.size(), out);
}

REDOUBT_WIDER_TOO void MixSpans(const uint32_t* first, const uint32_t* second, float part,
                                int count, uint32_t* out) {
  // `part` must lie from 0 to 1. At 1 the share is 256 and gives exactly `second`; 0.25 gives 64.
  const auto share = static_cast<uint16_t>(part * 256);
  const Shorts weight = Shorts{} + share;
  for (int done = 0; done < count; done += kLanes) {
    Store(out + done, Mixed(Load<Pixels>(first + done), Load<Pixels>(second + done), weight));
  }
}

REDOUBT_WIDER_TOO void BlendSpan(const uint32_t* from, int count, Color tint, bool additive,
                                 uint32_t* to) {
  const auto weights = [&tint](float low, float high) {
    // The pixels are premultiplied, so fading has to scale the colours along with alpha. Red 0.5
    // at opacity 0.5 gets a weight of 64.
    const auto weight = [&tint](float part) { return static_cast<uint32_t>(part * tint.a * 256); };
    return As<Shorts>(Pixels{} + (weight(low) | weight(high) << 16));
  };
  // The order follows Wide's lanes: blue below red, green below alpha. Alpha has no tint of its
  // own, so its part is 1 and only the opacity counts.
  const Wide wide_tint{weights(tint.b, tint.r), weights(tint.g, 1)};
  if (additive) {
    BlendWith<Added, true>(from, count, wide_tint, to);
  } else if (tint == kWhite) {
    BlendWith<Over, false>(from, count, wide_tint, to);
  } else {
    BlendWith<Over, true>(from, count, wide_tint, to);
  }
}

}  // namespace redoubt
