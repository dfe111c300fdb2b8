#pragma once

#include "game/ui/common/clip_timed_click.h"
#include "game/ui/common/press_tint.h"

namespace redoubt {

class EndScene;

// The button that revives for coins.
class MoneyReborn final : public ClipTimedClick<PressTint> {
 public:
  static constexpr int kPrice = 500;

  int mNeedMoney = kPrice;
  Ref<Object> noMoneyTips;

  void OnClick();

 private:
  void OnFirstFrame() override;
  void OnClipPlayed() override;
  bool KeepsTimeStill() const override { return true; }
};

// The button that revives for a rewarded video.
class MovieReborn final : public PressTint {
 public:
  Ref<AudioSource> _Instence;
  const SoundClip* m_clip = nullptr;
  Ref<EndScene> endScene;

  void OnClick();
  void OnReward();

 private:
  void OnFirstFrame() override;
};

}  // namespace redoubt
