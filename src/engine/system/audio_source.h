#pragma once

#include "engine/host/speaker.h"
#include "engine/scene/component.h"

namespace redoubt {

// Plays a clip to its end, whatever becomes of the caller. Volumes above 1 count as 1.
void PlayOneShot(const SoundClip* clip, float volume = 1);

// Plays `clip` once or, with `loop`, until it is stopped, another source loops or this one stops
// running.
class AudioSource final : public Component {
 public:
  const SoundClip* clip = nullptr;
  float volume = 1;
  bool loop = false;

  void Play();
  void StopPlaying();

 private:
  void OnDisable() override { StopPlaying(); }
};

}  // namespace redoubt
