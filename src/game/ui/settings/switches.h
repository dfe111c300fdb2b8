#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

struct Sprite;

// A button whose picture shows whether a setting is on.
class SettingButton : public PressTint {
 public:
  const Sprite* mOn = nullptr;
  const Sprite* mOff = nullptr;
  // Captions for the two states, if it has any.
  Ref<Object> onLabel;
  Ref<Object> offLabel;

  void SetSpriteOn() { Show(true); }
  void SetSpriteOff() { Show(false); }
  void Show(bool on);

 protected:
  virtual bool IsOn() const = 0;

 private:
  void OnCreate() override { Show(IsOn()); }
};

// A two-way switch, which keeps up to two other copies of itself in step.
class SettingSwitch : public SettingButton {
 public:
  int mSign = 0;
  Ref<Object> mObj1;
  Ref<Object> mObj2;

 protected:
  void ShowOnAllCopies();
  // Plays the menus' click, or this one in a battle.
  static void PlayClick(const char* battle_clip);
};

// Switches effects and music on and off.
class MusicSwitchBtn final : public SettingSwitch {
 public:
  void Click();

 private:
  bool IsOn() const override;
};

// Switches between the joystick (on) and swiping (off), despite its name.
class VolumeSwitchBtn final : public SettingSwitch {
 public:
  void Click();

 private:
  bool IsOn() const override;
};

}  // namespace redoubt
