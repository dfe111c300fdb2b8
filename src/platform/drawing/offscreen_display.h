#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/crew.h"
#include "platform/drawing/frame_changes.h"
#include "platform/drawing/software_painter.h"
#include "platform/sdl_handle.h"
#include "platform/worker.h"

namespace redoubt {

// A picture in memory. It is made when the first frame begins, and needs no screen. A frame is
// painted as it is presented, and only in the rows where it differs from the frame before; with
// threads, several paint at once. The patches at the bottom that stay the same from frame to frame,
// such as a backdrop, are kept painted apart, and rows that change start from a copy of them.
class OffscreenDisplay : public Display {
 public:
  explicit OffscreenDisplay(Vec2 pixels, Threading threading = Threading::None);

  // Takes effect with the next frame.
  void Resize(Vec2 pixels);
  // The last frame; none before the first.
  SDL_Surface* surface() const { return surface_.get(); }
  bool SavePng(const std::string& path) const;
  uint32_t PixelAt(int x, int y) const;
  // The rows that the last frame painted anew.
  std::span<const RowSpan> changedRows() const { return changed_; }
  // The next frame is painted whole, from nothing kept.
  void Forget() { whole_ = true; }

  Vec2 Pixels() const override;
  Painter& BeginFrame() override;
  void Present() override;

 private:
  // Keeps a frame's patches until it is presented.
  class Recorder : public Painter {
   public:
    explicit Recorder(OffscreenDisplay& display) : display_(display) {}
    void Clear(Color color) override;
    void SetClip(PixelBox clip) override { clip_ = clip; }
    void Paint(const PixelPatch& patch) override;

   private:
    OffscreenDisplay& display_;
    PixelBox clip_;
  };

  struct Step {
    PixelPatch patch;
    PixelBox clip;
  };

  // Paints the steps from `first` to just before `end` in these rows.
  void PaintSteps(std::span<const RowSpan> rows, size_t first, size_t end,
                  SoftwarePainter& painter) const;
  // Shares the rows out among the crew, and has them painted so.
  void Share(std::span<const RowSpan> rows,
             const std::function<void(std::span<const RowSpan>, int part)>& paint);
  // How many of the frame's first patches the ground holds; 0 when it holds none of this frame.
  size_t GroundFor(size_t steady);

  PixelSize size_;
  SdlHandle<SDL_Surface, SDL_FreeSurface> surface_;
  Recorder recorder_{*this};
  std::vector<Step> steps_;
  std::vector<Footprint> footprints_;  // Of the frame on show.
  std::vector<Footprint> next_footprints_;
  std::vector<size_t> next_steps_;  // The step of each of those.
  // How many of the first patches of the frame on show were those of the frame before it.
  size_t steady_ = 0;
  int painted_rows_ = 0;  // By the frame before.
  // The first patches of a recent frame, painted whole, and which they were.
  std::vector<uint32_t> ground_;
  std::vector<Footprint> ground_footprints_;
  std::vector<RowSpan> changed_;
  bool whole_ = true;
  Crew crew_;
  std::vector<SoftwarePainter> painters_;  // One for each part of the crew.
};

}  // namespace redoubt
