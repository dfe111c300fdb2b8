/*
 * Plays the host from memory: Advance moves one clock for the ticks and the videos, Inject fills a
 * queue that PollInput empties, and an overlay adds to or hides the files on disk. The canvas
 * draws into the display, which then answers for pixels and pictures. Random numbers come from the
 * seeded generator, so the first tick repeats for the same seed.
 */
#include "platform/headless_platform.h"

#include <set>
#include <utility>

#include "platform/drawing/offscreen_display.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/sdks/video_animation.h"

namespace redoubt {

// Members are built in the order the header declares them: the first tick takes a draw from the
// generator, and the canvas is made from the display and the folder. The shift leaves 30 bits, so
// the ticks begin below 2^30.
HeadlessPlatform::HeadlessPlatform(Options options)
    : options_(std::move(options)),
      generator_(options_.seed),
      first_tick_(static_cast<uint32_t>(generator_.Bits() >> 34)),
      folder_(options_.dataFolder),
      analytics_(&analytics_log_),
      display_(std::make_unique<OffscreenDisplay>(options_.window, options_.drawing)),
      canvas_(std::make_unique<SdlCanvas>(*display_, folder_, options_.drawing)) {}

// Stands here because the header only declares the two types that its unique_ptrs destroy.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::Advance(double seconds) {
  seconds_ += seconds;
  videos_.Update(seconds_);
}

void HeadlessPlatform::Inject(InputEvent event) { input_.push_back(std::move(event)); }

void HeadlessPlatform::Resize(Vec2 window) {
  options_.window = window;
  display_->Resize(window);
}

void HeadlessPlatform::SetMinimised(bool minimised) {
  if (minimised && !minimised_) Inject({.kind = InputEvent::Kind::FocusLost});
  minimised_ = minimised;
}

void HeadlessPlatform::WaitForSprites() { canvas_->WaitForSprites(); }

bool HeadlessPlatform::SavePng(const std::string& path) {
  if (videos_.IsShowing()) {
    DrawVideo(*canvas_, canvas_->expected(), Viewport(options_.window).size, videos_);
  }
  return display_->SavePng(path);
}

void HeadlessPlatform::PaintWholeNextFrame() { display_->Forget(); }

std::span<const RowSpan> HeadlessPlatform::PaintedRows() const { return display_->changedRows(); }

uint32_t HeadlessPlatform::PixelAt(int x, int y) const { return display_->PixelAt(x, y); }

Canvas& HeadlessPlatform::canvas() { return *canvas_; }

std::vector<InputEvent> HeadlessPlatform::PollInput() {
  std::vector<InputEvent> events = std::exchange(input_, {});
  videos_.FilterInput(events, Viewport(options_.window));
  return events;
}

uint32_t HeadlessPlatform::TickCount() const {
  // Rounds the total and not each step: 60 frames of 1/60 second add 1000, where rounded steps
  // would add 1020.
  return first_tick_ + static_cast<uint32_t>(std::llround(seconds_ * 1000));
}

std::optional<std::string> HeadlessPlatform::Read(const std::string& path) const {
  const auto laid_over = overlay_.find(path);
  return laid_over != overlay_.end() ? laid_over->second : folder_.Read(path);
}

std::vector<std::string> HeadlessPlatform::List(const std::string& folder) const {
  const std::vector<std::string> on_disk = folder_.List(folder);
  std::set<std::string> paths(on_disk.begin(), on_disk.end());
  // The slash keeps "Audio" from matching "Audio2/coin".
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
  for (const auto& [path, text] : overlay_) {
    if (!text) {
      paths.erase(path);
    } else if (path.starts_with(prefix)) {
      paths.insert(path);
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace redoubt
