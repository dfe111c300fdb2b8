/*
 * Plays clips through the platform's speaker, once or looping. One shared reference names the
 * source that loops, so a new loop takes over from the last.
 */
#include "engine/system/audio_source.h"

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

struct Looping {
  Ref<AudioSource> source;
};

float Audible(float volume) { return std::clamp(volume, 0.0F, 1.0F); }

}  // namespace

COMPONENT(AudioSource) {}

void PlayOneShot(const SoundClip* clip, float volume) {
  if (clip != nullptr) Engine::platform().speaker().PlayOnce(*clip, Audible(volume));
}

void AudioSource::Play() {
  if (!loop) return PlayOneShot(clip, volume);
  // Without a clip, a looping source ends its earlier loop.
  if (clip == nullptr) return StopPlaying();
  Engine::Local<Looping>().source = this;
  Engine::platform().speaker().PlayLoop(*clip, Audible(volume));
}

void AudioSource::StopPlaying() {
  Ref<AudioSource>& looping = Engine::Local<Looping>().source;
  // The loop may belong to another source by now, which must play on.
  if (looping != this) return;
  looping = nullptr;
  Engine::platform().speaker().StopLoop();
}

}  // namespace redoubt
