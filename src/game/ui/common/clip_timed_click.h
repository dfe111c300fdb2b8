#pragma once

#include "engine/core/log.h"
#include "engine/host/speaker.h"
#include "engine/scene/component.h"
#include "engine/system/audio_source.h"
#include "engine/system/time.h"
#include "game/ui/common/real_time_wait.h"

namespace redoubt {

// A click that acts once its sound has played. The sound comes from the button's own source, so
// the sound setting does not silence it. A subclass declares FIELDS(_Instence, m_clip).
template <class Base = Component>
class ClipTimedClick : public Base {
 public:
  Ref<AudioSource> _Instence;
  const SoundClip* m_clip = nullptr;

 protected:
  // Plays the clip, lets game time run and starts the wait; a second click starts it anew.
  void PlayAudio() {
    if (_Instence) {
      _Instence->clip = m_clip;
      _Instence->Play();
    }
    if (!KeepsTimeStill()) Time::SetScale(1);
    this->Stop(wait_);
    wait_ = this->Start(AudioPlayFinished());
  }

  // What the button does.
  virtual void OnClipPlayed() = 0;
  // On a screen that holds the battle still, the click leaves game time standing, and waits for
  // its clip in real time.
  virtual bool KeepsTimeStill() const { return false; }

 private:
  Routine AudioPlayFinished() {
    const float length = m_clip != nullptr ? m_clip->length : 0;
    Log::Info("开始演示", length);
    if (KeepsTimeStill()) {
      co_await RealSeconds(length);
    } else {
      co_await Seconds(length);
    }
    OnClipPlayed();
  }

  RoutineId wait_ = RoutineId::None;
};

}  // namespace redoubt
