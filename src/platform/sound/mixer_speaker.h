#pragma once

#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/host/speaker.h"
#include "platform/files/data_folder.h"
#include "platform/sdl_handle.h"
#include "platform/sound/limiter.h"
#include "platform/sound/voices.h"
#include "platform/worker.h"

namespace redoubt {

// Sound through SDL_mixer. Without a sound device it is silent.
class MixerSpeaker : public Speaker {
 public:
  explicit MixerSpeaker(DataFolder folder);
  ~MixerSpeaker() override;

  // Holds the music where it is, until it is let go.
  void SetPaused(bool paused);

  void Expect(std::span<const SoundClip> clips) override;
  void PlayOnce(const SoundClip& clip, float volume) override;
  void PlayLoop(const SoundClip& clip, float volume) override;
  void StopLoop() override;

 private:
  // Decodes the clip if nobody has yet. None when it can't be read.
  Mix_Chunk* ChunkOf(const SoundClip& clip);

  DataFolder folder_;
  bool open_;
  bool paused_ = false;
  Voices voices_;
  Limiter limiter_;  // The sound thread's own.
  SdlHandle<Mix_Music, Mix_FreeMusic> music_;

  std::mutex mutex_;
  std::map<int, SdlHandle<Mix_Chunk, Mix_FreeChunk>> chunks_;  // By clip id, under the mutex.
  Worker loader_{Threading::Background};
};

}  // namespace redoubt
