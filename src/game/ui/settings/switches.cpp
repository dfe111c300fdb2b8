/*
 * Shows two player settings as on/off buttons and flips them on a click. The state lives in
 * PlayerData, and IsOn reads it back whenever a button is drawn. A click therefore has to store
 * the new value before it calls ShowOnAllCopies, or the buttons would show the old state.
 */
#include "game/ui/settings/switches.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/audio_source.h"
#include "engine/widgets/image.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "game/framework/audio_manager.h"

namespace redoubt {

COMPONENT(SettingButton) {
  INHERITS(PressTint);
  FIELDS(mOn, mOff, onLabel, offLabel);
}

void SettingButton::Show(bool on) {
  Require<Image>().sprite = on ? mOn : mOff;
  if (onLabel) onLabel->SetActive(on);
  if (offLabel) offLabel->SetActive(!on);
}

COMPONENT(SettingSwitch) {
  INHERITS(SettingButton);
  FIELDS(mSign, mObj1, mObj2);
}

void SettingSwitch::ShowOnAllCopies() {
  // An empty reference is skipped, so a switch may have no copies. The state comes from this
  // switch, but each copy draws it with its own sprites and captions.
  for (Object* copy : {&object(), mObj1.get(), mObj2.get()}) {
    if (copy != nullptr) copy->Require<SettingSwitch>().Show(IsOn());
  }
}

void SettingSwitch::PlayClick(const char* battle_clip) {
  PlaySound(Scenes::ActiveName() == kBattleScene ? battle_clip : "switch");
}

COMPONENT(MusicSwitchBtn) {
  INHERITS(SettingSwitch);
  HANDLERS(Click);
}

bool MusicSwitchBtn::IsOn() const { return PlayerData::Instance().mIsEffect; }

void MusicSwitchBtn::Click() {
  PlayerData::Instance().SetEffect(!IsOn());
  ShowOnAllCopies();
  // IsOn already gives the new value here, so switching on starts the music.
  if (AudioSource* music = QV_AudioManager::Instance().mAudioSource) {
    IsOn() ? music->Play() : music->StopPlaying();
  }
  PlayClick("音效按键");
  if (mSign != 0) Log::Info("GameScene1");
}

COMPONENT(VolumeSwitchBtn) {
  INHERITS(SettingSwitch);
  HANDLERS(Click);
}

bool VolumeSwitchBtn::IsOn() const { return PlayerData::Instance().mIsJoystic; }

void VolumeSwitchBtn::Click() {
  PlayClick("音乐按键");
  PlayerData::Instance().SetJoystic(!IsOn());
  ShowOnAllCopies();
}

}  // namespace redoubt
