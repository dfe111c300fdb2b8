#pragma once

#include "game/ui/common/clip_timed_click.h"

namespace redoubt {

class Text;

// What the two lose panels share: a button that gives the run up.
class LosePanel : public ClipTimedClick<> {
 public:
  Ref<Object> black;  // Covers the view before leaving.

 protected:
  void OnFirstFrame() override;
  void OnClipPlayed() override;
};

// The lose panel with a chest, which a rewarded video opens.
class GameOver final : public LosePanel {
 public:
  Ref<Object> aniSprite;   // The chest.
  bool isOpening = false;  // A press is being handled.
  bool hasad = false;      // The video's reward has arrived.

  void BtnVideoPressed();
  void BtnExitPressed();
  void OnReward();
  void OnAdEnd();
  void OnAniEnd();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnClipPlayed() override;
  void VideoPlayFinished();
  // Counts the chest as paid, and draws its coins.
  int TakePrize();

  bool prize_due_ = false;  // From the video's reward until the chest has paid.
  bool for_video_ = false;  // Which of the two buttons the playing click belongs to.
};

// The plain lose panel.
class GameOver2 final : public LosePanel {
 public:
  Ref<Text> confirm;

  void BtnExitPressed() { PlayAudio(); }

 private:
  void OnEnable() override;
};

}  // namespace redoubt
