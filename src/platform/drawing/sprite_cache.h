#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/canvas.h"
#include "platform/drawing/packed_bitmap.h"
#include "platform/files/data_folder.h"
#include "platform/worker.h"

namespace redoubt {

// The sprites as bitmaps, each filtered once to the size that it has in the window. A sprite that
// is drawn much larger or smaller gets further copies, a power of two apart, for as long as they
// are used. With a background thread, the nearest copy serves until the right one is ready.
// Frames that have not been drawn lately are kept packed.
class SpriteCache {
 public:
  SpriteCache(DataFolder folder, Threading threading);

  void Expect(std::span<const Sprite> sprites);
  void BeginFrame(float pixels_per_unit);
  // Returns when the background thread has nothing left to do.
  void Wait() { loader_.Wait(); }

  // The pixels that a frame takes up when it is not scaled.
  PixelSize NaturalSize(const Sprite& sprite) const;
  // The best bitmap for a frame that is to cover `pixels`, good until the next frame begins. None
  // when the file can't be read.
  const Bitmap* Get(const Sprite& sprite, int frame, Vec2 pixels, bool grey);

 private:
  struct Frame {
    PackedBitmap packed;
    std::optional<Bitmap> coloured{};
    std::optional<Bitmap> grey{};
    int64_t lastUsed = 0;
  };
  // All the frames of a sprite, in one size.
  struct Copy {
    PixelSize size;
    std::vector<Frame> frames{};
    int64_t lastUsed = 0;
  };
  struct Entry {
    const Sprite* sprite = nullptr;
    PixelSize fileSize;  // Of a frame; known once there is a copy.
    bool unreadable = false;
    std::vector<Copy> copies;
    std::vector<PixelSize> ordered;  // From the background thread.
  };
  struct Delivery {
    int spriteId;
    PixelSize fileSize;
    std::vector<Copy> copies;  // None when the file can't be read.
  };

  Entry& EntryOf(const Sprite& sprite);
  PixelSize SizeFor(const Entry& entry, Vec2 pixels) const;
  Copy* Obtain(Entry& entry, PixelSize size);
  Delivery Load(const Sprite& sprite, PixelSize size) const;
  Worker::Job Order(Entry& entry, PixelSize size);
  void Accept(Delivery delivery);
  void Rescale(float pixels_per_unit);
  void DropUnused();

  DataFolder folder_;
  Threading threading_;
  std::span<const Sprite> expected_;
  std::vector<Entry> entries_;  // By sprite id.
  float scale_ = 0;             // Pixels per unit that the copies are made for.
  float window_scale_ = 0;
  int64_t frame_ = 0;
  int64_t resized_at_ = 0;

  std::mutex mutex_;
  std::vector<Delivery> delivered_;  // Under the mutex.
  Worker loader_;
};

}  // namespace redoubt
