#pragma once

#include <string_view>

#include "engine/system/audio_source.h"
#include "game/framework/mono_singleton.h"

namespace redoubt {

inline constexpr float kMusicVolume = 0.5F;

// Plays one-shot clips and the one looping music track, while the player's sound setting is on.
// Clips are named by their path under "Audio/"; a name without a clip is silent.
class QV_AudioManager final : public QV_MonoSingleton<QV_AudioManager> {
 public:
  Ref<AudioSource> mAudioSource;  // The music.
  Ref<Object> m_Camera;           // Unused: sounds have no place.

  // Returns the clip if it was played. It sounds the same wherever `pos` is.
  const SoundClip* PlayAudio(std::string_view audioName, Vec3 pos = {});
  // The track stays set while sound is off, so that switching sound on resumes it.
  void PlayBGAudio(std::string_view audioName, float v);
  void StopMusic();

 private:
  void OnCreate() override;
};

// Short forms of PlayAudio, and of PlayBGAudio at the music's volume.
const SoundClip* PlaySound(std::string_view name);
void PlayMusic(std::string_view name);

}  // namespace redoubt
