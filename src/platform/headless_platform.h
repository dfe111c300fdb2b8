#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/generator.h"
#include "engine/host/platform.h"
#include "platform/drawing/frame_changes.h"
#include "platform/files/data_folder.h"
#include "platform/memory_save_store.h"
#include "platform/sdks/analytics_stand_in.h"
#include "platform/sdks/video_stand_in.h"

namespace redoubt {

class SdlCanvas;
class OffscreenDisplay;

// A machine with no window, sound or threads, whose clocks move only when they are told to. One
// seed and one sequence of input give one game.
class HeadlessPlatform : public Platform, private Speaker, private DataFiles {
 public:
  struct Options {
    std::string dataFolder{};
    uint64_t seed = 1;
    Vec2 window{540, 960};
    std::string locale = "en_US";
    double localTime = 1773576000;  // Noon on 15 March 2026.
    SaveStore* saves = nullptr;     // None: a MemorySaveStore of its own.
    // Background makes sprites ready ahead of time as the real window does, for benchmarks.
    Threading drawing = Threading::None;
  };

  explicit HeadlessPlatform(Options options);
  ~HeadlessPlatform() override;

  // Moves the clocks on, and delivers the video events that fall due. Call it before each frame.
  void Advance(double seconds);
  // The next frame gets this event.
  void Inject(InputEvent event);
  void Resize(Vec2 window);
  // Sets the local clock forward or back, as a player might.
  void ShiftLocalTime(double seconds) { options_.localTime += seconds; }
  void SetMinimised(bool minimised);

  // Lays a file over the data folder, or takes one away, in memory only.
  void AddFile(const std::string& path, std::string text) { overlay_[path] = std::move(text); }
  void HideFile(const std::string& path) { overlay_[path] = std::nullopt; }

  // The names of the one-shot clips played so far ("Audio/coin"), in order.
  std::vector<std::string>& playedSounds() { return played_sounds_; }
  // The name of the looping track; empty when there is none.
  const std::string& loopingSound() const { return looping_sound_; }
  // A line for each call; see AnalyticsStandIn for their form.
  std::vector<std::string>& analyticsLog() { return analytics_log_; }
  VideoStandIn& videos() { return videos_; }

  // From now on the engine draws as it would in a window, and not only when it is asked to.
  void DrawEveryFrame() { draws_every_frame_ = true; }
  // The next frame is painted whole, and not only where it differs from the last one.
  void PaintWholeNextFrame();
  // The rows that the last frame painted anew.
  std::span<const RowSpan> PaintedRows() const;
  // Returns when the background thread has made all the sprites that the last frame ordered.
  void WaitForSprites();
  // Saves the last frame that was drawn, or the video that covers it.
  bool SavePng(const std::string& path);
  // A pixel of the last frame that was drawn, counted from the top left corner, as 0xRRGGBB.
  uint32_t PixelAt(int x, int y) const;

  Canvas& canvas() override;
  Speaker& speaker() override { return *this; }
  DataFiles& data() override { return *this; }
  SaveStore& saves() override { return options_.saves ? *options_.saves : own_saves_; }
  AdNetwork& ads() override { return videos_; }
  AnalyticsSink& analytics() override { return analytics_; }

  std::vector<InputEvent> PollInput() override;
  void ExpectTyping() override {}
  bool QuitRequested() const override { return false; }
  bool IsGameCovered() const override { return minimised_ || videos_.IsShowing(); }
  bool WantsDrawing() const override { return draws_every_frame_ && !IsGameCovered(); }
  Vec2 WindowPixels() const override { return options_.window; }

  double RealTime() const override { return seconds_; }
  uint32_t TickCount() const override;
  double LocalTime() const override { return options_.localTime + seconds_; }
  uint64_t RandomBits() override { return generator_.Bits(); }
  std::string Locale() const override { return options_.locale; }

 private:
  void Expect(std::span<const SoundClip>) override {}
  void PlayOnce(const SoundClip& clip, float) override { played_sounds_.push_back(clip.name); }
  void PlayLoop(const SoundClip& clip, float) override { looping_sound_ = clip.name; }
  void StopLoop() override { looping_sound_.clear(); }

  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;

  Options options_;
  Generator generator_;
  uint32_t first_tick_;
  double seconds_ = 0;
  bool minimised_ = false;
  bool draws_every_frame_ = false;
  std::vector<InputEvent> input_;

  DataFolder folder_;
  std::map<std::string, std::optional<std::string>> overlay_;
  MemorySaveStore own_saves_;
  std::vector<std::string> played_sounds_;
  std::string looping_sound_;
  std::vector<std::string> analytics_log_;
  AnalyticsStandIn analytics_;
  VideoStandIn videos_{Threading::None};
  std::unique_ptr<OffscreenDisplay> display_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace redoubt
