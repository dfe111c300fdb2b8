/*
 * Loads clips by name and plays them as one-shots, or as the looping track on the manager's own
 * AudioSource. Both paths check mIsEffect, and the free functions at the end forward to the
 * singleton.
 */
#include "game/framework/audio_manager.h"

#include "engine/content/schema.h"
#include "game/data/player_data.h"
#include "game/framework/resource_manager.h"

namespace redoubt {
namespace {

const SoundClip* LoadClip(std::string_view name) {
  return QV_ResourceManager::Instance().Load<SoundClip>(Concat("Audio/", name));
}

}  // namespace

COMPONENT(QV_AudioManager) { FIELDS(m_Camera); }

void QV_AudioManager::OnCreate() {
  TakeOverForTheRun();
  mAudioSource = Get<AudioSource>();
  // An instance made on first use sits on a new object with no source, so it adds one.
  if (!mAudioSource) mAudioSource = &object().Add<AudioSource>();
}

const SoundClip* QV_AudioManager::PlayAudio(std::string_view audioName, Vec3 /*pos*/) {
  // Checked before the lookup, so no clip is loaded for a sound that won't play.
  if (!PlayerData::Instance().mIsEffect) return nullptr;
  const SoundClip* clip = LoadClip(audioName);
  if (clip != nullptr) PlayOneShot(clip);
  return clip;
}

void QV_AudioManager::PlayBGAudio(std::string_view audioName, float v) {
  Log::Info("PlayBGAudio ", audioName);
  // The old track stops even while sound is off and the new one is only set.
  StopMusic();
  mAudioSource->clip = LoadClip(audioName);
  mAudioSource->volume = v;
  mAudioSource->loop = true;
  if (PlayerData::Instance().mIsEffect) mAudioSource->Play();
}

void QV_AudioManager::StopMusic() { mAudioSource->StopPlaying(); }

const SoundClip* PlaySound(std::string_view name) {
  return QV_AudioManager::Instance().PlayAudio(name);
}

void PlayMusic(std::string_view name) {
  QV_AudioManager::Instance().PlayBGAudio(name, kMusicVolume);
}

}  // namespace redoubt
