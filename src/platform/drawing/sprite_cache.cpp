/*
 * Keeps sprites as bitmaps resampled from their PNG strips, and picks the copy that suits each
 * drawn size. Get finds or obtains a copy and unpacks the frame asked for. In the background, jobs
 * from Order load copies into `delivered_`, the one list shared under the mutex, and BeginFrame
 * takes them from there into `entries_`, which the loader never touches. BeginFrame must run
 * before the first Get, as it sets the scale that natural sizes depend on. It also rescales
 * everything once the window has settled, and drops what has gone unused.
 */
#include "platform/drawing/sprite_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace redoubt {
namespace {

constexpr int kFramesKept = 600;
constexpr int kFramesUnpacked = 120;
// While the window is being dragged to a new size, the old copies are stretched.
constexpr int kFramesToSettle = 10;
// A copy may be enlarged by this much before the next larger one is taken.
constexpr float kMostEnlargement = 1.1F;
// A sprite of so few units is only ever seen enlarged, so its file's pixels are kept at hand.
constexpr float kTinyUnits = 16;

// One side of the copy to draw at `wanted` pixels.
int SideFor(float wanted, int natural, int in_file) {
  // Before the file's size is known it is zero, and the natural size is then the largest.
  const int largest = std::max(natural, in_file);
  const float needed = wanted / kMostEnlargement;
  // Doubling goes on until the side is enough, and halving while half would still do. With a
  // natural side of 100 and 400 in the file, 250 wanted pixels need 227.3, which gives 400; 40
  // need 36.4, which gives 50. A file of 150 would cap the side at 150.
  int side = natural;
  while (side < largest && static_cast<float>(side) < needed) side *= 2;
  while (side > 1 && static_cast<float>(side) / 2 >= needed) side = (side + 1) / 2;
  return std::min(side, largest);
}

// 1 for equal sizes, and more the further they are apart.
float Mismatch(PixelSize a, PixelSize b) {
  const auto ratio = [](int one, int other) {
    return static_cast<float>(std::max(one, other)) / static_cast<float>(std::min(one, other));
  };
  return ratio(a.width, b.width) * ratio(a.height, b.height);
}

bool IsTiny(const Sprite& sprite) { return std::min(sprite.size.x, sprite.size.y) < kTinyUnits; }

}  // namespace

SpriteCache::SpriteCache(DataFolder folder, Threading threading)
    : folder_(std::move(folder)), threading_(threading), loader_(threading) {}

void SpriteCache::Expect(std::span<const Sprite> sprites) {
  // A job that is already running still delivers, so the list may be cleared only after the wait.
  // Nothing else uses it then, and no lock is needed.
  loader_.DropWaiting();
  loader_.Wait();
  delivered_.clear();
  entries_.clear();
  // The sprites themselves aren't copied, and entries point to them, so they must outlive their
  // use here.
  expected_ = sprites;
  // A scale of 0 makes the next BeginFrame order all expected sprites without waiting to settle.
  scale_ = 0;
}

void SpriteCache::BeginFrame(float pixels_per_unit) {
  ++frame_;
  std::unique_lock lock(mutex_);
  // Taking the whole list at once keeps the lock short, so the loader isn't held up while copies
  // are accepted.
  std::vector<Delivery> deliveries = std::exchange(delivered_, {});
  lock.unlock();
  for (Delivery& delivery : deliveries) Accept(std::move(delivery));

  if (std::exchange(window_scale_, pixels_per_unit) != pixels_per_unit) resized_at_ = frame_;
  // Each new size starts the count again: after a last change in frame 50, the copies are renewed
  // in frame 60.
  const bool settled =
      scale_ == 0 || threading_ == Threading::None || frame_ - resized_at_ >= kFramesToSettle;
  if (settled && scale_ != pixels_per_unit) Rescale(pixels_per_unit);
  if (frame_ % (kFramesKept / 10) == 0) DropUnused();
}

// Rounded up, so that tiles which abut may overlap by a pixel but never leave a gap.
PixelSize SpriteCache::NaturalSize(const Sprite& sprite) const {
  const auto side = [this](float units) {
    // The small deduction keeps a rounding error from costing a pixel: 48.0001 stays 48, while
    // 12.5 becomes 13.
    return std::max(static_cast<int>(std::ceil(units * scale_ - 0.001F)), 1);
  };
  return {side(sprite.size.x), side(sprite.size.y)};
}

const Bitmap* SpriteCache::Get(const Sprite& sprite, int frame, Vec2 pixels, bool grey) {
  Entry& entry = EntryOf(sprite);
  // The first copy brings the file's size with it, which SizeFor needs to choose well.
  if (entry.copies.empty()) Obtain(entry, NaturalSize(sprite));
  Copy* copy = Obtain(entry, SizeFor(entry, pixels));
  if (!copy) return nullptr;
  Frame& wanted = copy->frames[std::clamp(frame, 0, sprite.frames - 1)];
  copy->lastUsed = wanted.lastUsed = frame_;
  std::optional<Bitmap>& bitmap = grey ? wanted.grey : wanted.coloured;
  if (!bitmap) {
    bitmap = wanted.packed.Unpacked();
    if (grey) bitmap->TurnGrey();
  }
  return &*bitmap;
}

SpriteCache::Entry& SpriteCache::EntryOf(const Sprite& sprite) {
  // Growing moves the entries, so a reference from an earlier call doesn't survive this.
  if (sprite.id >= std::ssize(entries_)) entries_.resize(sprite.id + 1);
  entries_[sprite.id].sprite = &sprite;
  return entries_[sprite.id];
}

PixelSize SpriteCache::SizeFor(const Entry& entry, Vec2 pixels) const {
  const PixelSize natural = NaturalSize(*entry.sprite);
  return {SideFor(pixels.x, natural.width, entry.fileSize.width),
          SideFor(pixels.y, natural.height, entry.fileSize.height)};
}

SpriteCache::Copy* SpriteCache::Obtain(Entry& entry, PixelSize size) {
  Copy* nearest = nullptr;
  for (Copy& copy : entry.copies) {
    if (copy.size == size) return &copy;
    if (!nearest || Mismatch(copy.size, size) < Mismatch(nearest->size, size)) {
      nearest = &copy;
    }
  }
  // A file that failed once isn't tried again; the result is null if there is no copy at all.
  if (entry.unreadable) return nearest;
  if (nearest && threading_ == Threading::Background) {
    // Get asks again in each frame, and `ordered` keeps the same size from being loaded twice
    // meanwhile.
    if (std::ranges::count(entry.ordered, size) == 0) loader_.PostUrgent(Order(entry, size));
    return nearest;
  }
  Accept(Load(*entry.sprite, size));
  // This ends after one more round, as Accept has either added this very size or marked the entry
  // unreadable.
  return Obtain(entry, size);
}

// Runs on either thread, so it touches nothing that changes.
SpriteCache::Delivery SpriteCache::Load(const Sprite& sprite, PixelSize size) const {
  const std::optional<Bitmap> strip = Bitmap::FromPng(folder_.PathOf(sprite.file));
  if (!strip) return {sprite.id, {}, {}};
  // The frames lie side by side: a strip 640 wide with 8 frames has frames 80 wide.
  Delivery delivery{sprite.id, {std::max(strip->width() / sprite.frames, 1), strip->height()}, {}};
  const auto add_copy = [&](PixelSize copy_size) {
    Copy& copy = delivery.copies.emplace_back(Copy{copy_size});
    for (int frame = 0; frame < sprite.frames; ++frame) {
      copy.frames.push_back({PackedBitmap(strip->ResampledFrame(frame, sprite.frames, copy_size))});
    }
  };
  add_copy(size);
  if (IsTiny(sprite)) add_copy(delivery.fileSize);
  return delivery;
}

Worker::Job SpriteCache::Order(Entry& entry, PixelSize size) {
  entry.ordered.push_back(size);
  // The job takes its own copy of the sprite, because the entry may move or go before it runs.
  return [this, sprite = *entry.sprite, size] {
    Delivery delivery = Load(sprite, size);
    const std::scoped_lock lock(mutex_);
    delivered_.push_back(std::move(delivery));
  };
}

void SpriteCache::Accept(Delivery delivery) {
  Entry& entry = entries_[delivery.spriteId];
  if (delivery.copies.empty()) {
    if (!std::exchange(entry.unreadable, true)) Log::Error("can't read ", entry.sprite->file);
    return;
  }
  entry.fileSize = delivery.fileSize;
  for (Copy& copy : delivery.copies) {
    std::erase(entry.ordered, copy.size);
    // A size can arrive twice, since each delivery for a tiny sprite includes the file's own size.
    if (std::ranges::count(entry.copies, copy.size, &Copy::size) > 0) continue;
    copy.lastUsed = frame_;
    // Moving a copy leaves its frames where they are in memory, so bitmaps already handed out stay
    // good.
    entry.copies.push_back(std::move(copy));
  }
}

void SpriteCache::Rescale(float pixels_per_unit) {
  scale_ = pixels_per_unit;
  if (threading_ == Threading::None) return entries_.clear();
  loader_.DropWaiting();
  for (Entry& entry : entries_) {
    // The dropped jobs will never deliver, and sizes still listed here would not be ordered again.
    entry.ordered.clear();
    // What isn't on the screen now will be ready again before it is needed.
    std::erase_if(entry.copies, [this](const Copy& copy) { return copy.lastUsed < frame_ - 1; });
  }
  for (const Sprite& sprite : expected_) {
    Entry& entry = EntryOf(sprite);
    Worker::Job job = Order(entry, NaturalSize(sprite));
    // Entries that still have copies were on the screen just now, stretched from the old size, so
    // they go first.
    entry.copies.empty() ? loader_.Post(std::move(job)) : loader_.PostUrgent(std::move(job));
  }
}

void SpriteCache::DropUnused() {
  for (Entry& entry : entries_) {
    for (Copy& copy : entry.copies) {
      for (Frame& frame : copy.frames) {
        // The packed form stays, and Get unpacks it again when needed.
        if (frame_ - frame.lastUsed > kFramesUnpacked) frame.coloured = frame.grey = std::nullopt;
      }
    }
    // A single copy is kept whatever its size. This also passes over the empty entries left by
    // growing the list, whose sprite is null.
    if (entry.copies.size() < 2) continue;
    const PixelSize natural = NaturalSize(*entry.sprite);
    std::erase_if(entry.copies, [&](const Copy& copy) {
      const PixelSize size = copy.size;
      const bool lasting = size == natural || (IsTiny(*entry.sprite) && size == entry.fileSize);
      return !lasting && frame_ - copy.lastUsed > kFramesKept;
    });
  }
}

}  // namespace redoubt
