#pragma once

#include <span>
#include <string>

namespace redoubt {

// A sound of the asset build.
struct SoundClip {
  int id = 0;        // 0, 1, 2 ... in the order of the sound index.
  std::string name;  // "Audio/coin"
  std::string file;  // "Audio/coin.wav" in the data folder; music is ".ogg", to be streamed.
  float length = 0;  // Seconds.
};

// What the engine plays sound on: any number of one-shot clips, and one looping track.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Says that these will be played sooner or later. They outlive every later call.
  virtual void Expect(std::span<const SoundClip> clips) = 0;

  // Volumes run from 0 to 1.
  virtual void PlayOnce(const SoundClip& clip, float volume) = 0;
  // Starts the clip from its beginning, in place of the track that is looping.
  virtual void PlayLoop(const SoundClip& clip, float volume) = 0;
  virtual void StopLoop() = 0;
};

}  // namespace redoubt
