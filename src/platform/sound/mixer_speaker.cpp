/*
 * Plays short clips on mixer channels and one looping piece as music, with a limiter run over the
 * finished mix. Clips are decoded once into a map that the loader thread and the callers of
 * PlayOnce share under a mutex. If the device doesn't open, open_ stays false and the public
 * methods that would touch the mixer return early.
 */
#include "platform/sound/mixer_speaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace redoubt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card, ALSA would fill stderr with its search for one.
void HushAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(set_handler)(IgnoreAlsaError);
  }
}

bool OpenDevice() {
  HushAlsa();
  // The last 0 forbids SDL to change the format, which matters because Limit reads the stream as
  // 16-bit samples in stereo pairs.
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

int MixerVolume(float volume) {
  // Full volume comes out as 128 / 4 = 32, and half as 16; the limiter makes up for the missing
  // factor of 4.
  return static_cast<int>(
      std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME / Limiter::kHeadroom));
}

void Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process(
      {reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

}  // namespace

MixerSpeaker::MixerSpeaker(DataFolder folder) : folder_(std::move(folder)), open_(OpenDevice()) {
  if (!open_) {
    Log::Warning("playing without sound: ", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(Voices::kCount);
  Mix_SetPostMix(Limit, &limiter_);
}

MixerSpeaker::~MixerSpeaker() {
  if (!open_) return;
  // The loader must be idle before the map is cleared, and all sounds freed before the mixer
  // closes. Left to the members' destructors, they would be freed too late.
  loader_.DropWaiting();
  loader_.Wait();
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void MixerSpeaker::SetPaused(bool paused) {
  if (!open_ || std::exchange(paused_, paused) == paused) return;
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerSpeaker::Expect(std::span<const SoundClip> clips) {
  if (!open_) return;
  for (const SoundClip& clip : clips) {
    // The job takes its own copy of the clip, since the caller's span may be gone when it runs.
    if (!clip.file.ends_with(".ogg")) loader_.Post([this, clip] { ChunkOf(clip); });
  }
}

void MixerSpeaker::PlayOnce(const SoundClip& clip, float volume) {
  Mix_Chunk* chunk = open_ && volume > 0 ? ChunkOf(clip) : nullptr;
  if (!chunk) return;
  // With three copies already sounding, voice->volume is 1 - 0.36 = 0.64, so a clip at full volume
  // is played at 20 of 128.
  if (const auto voice = voices_.Take(clip, static_cast<double>(SDL_GetTicks64()) / 1000)) {
    Mix_Volume(voice->channel, MixerVolume(volume * voice->volume));
    Mix_PlayChannel(voice->channel, chunk, 0);
  }
}

void MixerSpeaker::PlayLoop(const SoundClip& clip, float volume) {
  if (!open_) return;
  StopLoop();
  music_.reset(Mix_LoadMUS(folder_.PathOf(clip.file).c_str()));
  if (!music_) return Log::Error("can't read ", clip.file);
  constexpr int kForever = -1;
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(music_.get(), kForever);
  // SetPaused acts only on a change, so a loop that starts during a pause has to be held here.
  if (paused_) Mix_PauseMusic();
}

void MixerSpeaker::StopLoop() { music_.reset(); }

Mix_Chunk* MixerSpeaker::ChunkOf(const SoundClip& clip) {
  const std::scoped_lock lock(mutex_);
  // A clip that fails to load keeps its empty entry, so it is logged once and not tried again.
  const auto [place, is_new] = chunks_.try_emplace(clip.id);
  if (is_new) {
    place->second.reset(Mix_LoadWAV(folder_.PathOf(clip.file).c_str()));
    if (!place->second) Log::Error("can't read ", clip.file);
  }
  return place->second.get();
}

}  // namespace redoubt
