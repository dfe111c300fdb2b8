#pragma once

#include "game/ui/common/clip_timed_click.h"
#include "game/ui/common/press_tint.h"

namespace redoubt {

class Text;

// The button that stops game time and opens the pause panel.
class PauseBtn final : public PressTint {
 public:
  Ref<Object> mPauseScene;

  void Click();
};

// The pause panel, which shows the mines that the tank carries.
class PauseScene final : public Component {
 public:
  Ref<Object> mMineProp;
  Ref<Text> mMineText;

 private:
  void OnFrame() override;
};

// The button that resumes the battle at once, and closes the pause panel after its click.
class PauseContinueBtn final : public ClipTimedClick<> {
 public:
  Ref<Object> mPauseBtn;
  Ref<Object> mPauseScene;

  void OnClick() { PlayAudio(); }

 private:
  void OnFirstFrame() override;
  void OnClipPlayed() override;
};

// The button that gives the battle up.
class ExitBtn final : public ClipTimedClick<PressTint> {
 public:
  Ref<Object> black;  // Covers the view before leaving.

  void OnClick() { PlayAudio(); }

 private:
  void OnFirstFrame() override;
  void OnClipPlayed() override;
  bool KeepsTimeStill() const override;
};

}  // namespace redoubt
