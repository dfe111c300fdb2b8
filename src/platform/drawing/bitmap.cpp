/*
 * Loads, resamples and greys pictures whose pixels hold alpha in the top byte, then red, green and
 * blue. Colours are premultiplied by alpha on loading, and the other operations keep them so.
 * Resampling works on vectors of four floats, one per channel, with weights that Filter prepares
 * for rows and columns separately.
 */
#include "platform/drawing/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/drawing/lanes.h"
#include "platform/sdl_handle.h"

namespace redoubt {
namespace {

// Numbers start at 1, and being atomic, the counter gives no number twice even if several threads
// make bitmaps.
std::atomic<uint64_t> bitmaps_made = 0;

uint32_t Premultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  // Stretches 255 to 256, so that the shift by 8 leaves opaque colours unchanged: 255 * 256 >> 8
  // is 255. With alpha 128 the weight is 129, and a channel of 200 becomes 100.
  const uint32_t weight = alpha + (alpha >> 7);
  // Red and blue share one multiplication. Blue's product is at most 255 * 256 = 65280, which fits
  // in 16 bits and cannot run into red.
  const uint32_t red_blue = ((pixel & 0xFF00FF) * weight >> 8) & 0xFF00FF;
  const uint32_t green = ((pixel & 0xFF00) * weight >> 8) & 0xFF00;
  return alpha << 24 | red_blue | green;
}

Floats Channels(uint32_t pixel) {
  const auto bytes = As<Bytes>(Pixels{pixel, 0, 0, 0});
  // Interleaving with zeros widens the bytes to 16 bits and then to 32, low byte first. Blue ends
  // up in lane 0 and alpha in lane 3, the order that Packed expects.
  const auto shorts = As<Shorts>(__builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19,
                                                         4, 20, 5, 21, 6, 22, 7, 23));
  const auto ints = As<Ints>(__builtin_shufflevector(shorts, Shorts{}, 0, 8, 1, 9, 2, 10, 3, 11));
  return __builtin_convertvector(ints, Floats);
}

uint32_t Packed(Floats channels) {
  // Adding a half makes the truncating conversion round to nearest. Nothing is clamped, so the
  // channels must already lie between 0 and 255.
  const auto whole = As<Pixels>(__builtin_convertvector(channels + 0.5F, Ints));
  return whole[0] | whole[1] << 8 | whole[2] << 16 | whole[3] << 24;
}

// What each new pixel of a row or column takes from the old ones: the mean of the stretch that it
// covers. That stretch is at least one old pixel long, which makes enlarging linear.
class Filter {
 public:
  struct Tap {
    int index;
    float weight;
  };

  Filter(int old_count, int new_count) : taps_(new_count) {
    const double step = static_cast<double>(old_count) / new_count;
    // Halving 4 pixels gives step 2 and reach 1, so new pixel 0 takes half each of old 0 and 1.
    // Doubling 2 pixels gives step 0.5 and reach 0.5: new pixel 1 covers 0.25 to 1.25 and takes
    // 0.75 of old 0 and 0.25 of old 1.
    const double reach = std::max(step, 1.0) / 2;
    for (int i = 0; i < new_count; ++i) {
      const double from = std::max((i + 0.5) * step - reach, 0.0);
      const double to = std::min<double>((i + 0.5) * step + reach, old_count);
      for (auto old = static_cast<int>(from); old < to; ++old) {
        const double share = std::min<double>(old + 1, to) - std::max<double>(old, from);
        // Divides by the stretch left after clipping at the borders, so the weights add up to 1
        // there too and edges do not darken.
        taps_[i].push_back({old, static_cast<float>(share / (to - from))});
      }
    }
  }

  const std::vector<Tap>& operator[](int i) const { return taps_[i]; }

 private:
  std::vector<std::vector<Tap>> taps_;
};

}  // namespace

Bitmap::Bitmap(PixelSize size, bool opaque)
    : id_(++bitmaps_made),
      size_(size),
      opaque_(opaque),
      pixels_(static_cast<size_t>(size.width) * (size.height + 1) + 1) {}

std::optional<Bitmap> Bitmap::FromPng(const std::string& path) {
  static std::once_flag library_started;
  std::call_once(library_started, [] { IMG_Init(IMG_INIT_PNG); });

  SdlHandle<SDL_Surface, SDL_FreeSurface> image(IMG_Load(path.c_str()));
  if (image) image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!image) return std::nullopt;
  Bitmap bitmap({image->w, image->h});
  for (int y = 0; y < image->h; ++y) {
    // The pitch is in bytes and may exceed the width, so each row's start is computed from it.
    const auto* from =
        static_cast<const uint32_t*>(image->pixels) + ptrdiff_t{y} * image->pitch / 4;
    std::transform(from, from + image->w, bitmap.row(y), Premultiplied);
  }
  return bitmap;
}

Bitmap Bitmap::ResampledFrame(int frame, int frames, PixelSize size) const {
  const int left = frame * width() / frames;
  // Taking the difference of two rounded edges leaves no gaps: 10 pixels in 3 frames give widths
  // 3, 3 and 4. The minimum of 1 covers sheets with more frames than pixels.
  const int old_width = std::max((frame + 1) * width() / frames - left, 1);
  const Filter columns(old_width, size.width);
  const Filter rows(height(), size.height);

  Bitmap result(size);
  uint32_t common_bits = ~0U;
  std::vector<Floats> line(old_width);
  for (int y = 0; y < size.height; ++y) {
    std::ranges::fill(line, Floats{});
    for (const auto [old_y, weight] : rows[y]) {
      // Old rows are first blended into one line, which the loop below then blends across.
      // Premultiplied colours let transparent pixels add nothing to the mean.
      const uint32_t* from = row(old_y) + left;
      for (int x = 0; x < old_width; ++x) line[x] += Channels(from[x]) * weight;
    }
    uint32_t* to = result.row(y);
    for (int x = 0; x < size.width; ++x) {
      Floats sum{};
      for (const auto [old_x, weight] : columns[x]) sum += line[old_x] * weight;
      to[x] = Packed(sum);
      common_bits &= to[x];
    }
  }
  // The top byte of the combined bits is 0xFF only if all pixels have full alpha.
  result.opaque_ = common_bits >> 24 == 0xFF;
  return result;
}

void Bitmap::TurnGrey() {
  for (uint32_t& pixel : pixels_) {
    // The weights add up to 256, so white stays 255. The result never exceeds the largest channel,
    // so it stays within alpha.
    const uint32_t light =
        (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
    pixel = (pixel & 0xFF000000) | light * 0x010101;
  }
}

uint32_t PixelOf(Color color) {
  const auto channel = [&color](float value, int shift) {
    // Components are expected between 0 and 1, as a larger product would spill into the next
    // channel. Red at alpha 0.5 gives 127.5, rounded to 128, and so 0x80800000.
    return static_cast<uint32_t>(std::lround(value * color.a * 255)) << shift;
  };
  return channel(1, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
}

}  // namespace redoubt
