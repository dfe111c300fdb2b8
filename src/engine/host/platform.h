#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ad_network.h"
#include "engine/host/analytics_sink.h"
#include "engine/host/canvas.h"
#include "engine/host/input_event.h"
#include "engine/host/save_store.h"
#include "engine/host/speaker.h"

namespace redoubt {

// The game's read-only data folder. Paths are relative to it, with "/" between the names.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // The paths of all the files below a folder, sorted.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

// Everything that the engine needs from the machine it runs on.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Canvas& canvas() = 0;
  virtual Speaker& speaker() = 0;
  virtual DataFiles& data() = 0;
  virtual SaveStore& saves() = 0;
  virtual AdNetwork& ads() = 0;
  virtual AnalyticsSink& analytics() = 0;

  // Begins a frame: returns what the player has done since the last one.
  virtual std::vector<InputEvent> PollInput() = 0;
  // Asks for typed text in the next frame. While nobody does, no input method takes the keys.
  virtual void ExpectTyping() = 0;
  // The window was closed, or the process was told to end.
  virtual bool QuitRequested() const = 0;
  // A video covers the game, or the window is minimised.
  virtual bool IsGameCovered() const = 0;
  // Whether anybody would see this frame.
  virtual bool WantsDrawing() const = 0;
  virtual Vec2 WindowPixels() const = 0;

  // Real seconds since start-up.
  virtual double RealTime() const = 0;
  // Milliseconds since some moment in the past.
  virtual uint32_t TickCount() const = 0;
  // What the local clock shows, as seconds since it showed 1970-01-01 00:00.
  virtual double LocalTime() const = 0;
  virtual uint64_t RandomBits() = 0;
  // The system language: "ko_KR", "zh_TW", "de"; empty when unknown.
  virtual std::string Locale() const = 0;
};

}  // namespace redoubt
