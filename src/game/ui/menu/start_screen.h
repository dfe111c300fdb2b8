#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

class Button;
class Text;
struct Sprite;

// The start screen's controller, on its start button: it shows the chapters and the player's
// progress, launches the battle, and closes the panels on the back key.
class GoBtn final : public PressTint {
 public:
  int mBarrier = 0;  // The chapter shown.
  Ref<Image> mBarrierImage;
  const Sprite* mBarrier1 = nullptr;
  const Sprite* mBarrier2 = nullptr;
  Ref<Text> mBarrierName;
  Ref<Text> mBarrierNum;
  Ref<Object> mBarrier_lock;
  Ref<Object> previousArrow;
  Ref<Object> nextArrow;
  Ref<Object> glint;
  bool bGray = false;  // The chapter is locked.
  Ref<Text> goText;
  Ref<Button> jiejiBtn;  // Starts the arcade run; it is locked with its chapter.
  Ref<Text> jiejiCode;   // The arcade run's progress.
  Ref<Text> jiejiTips;
  Ref<Object> black;  // The loading cover.
  bool isEntering = false;

  Ref<Object> mGMBtn;
  Ref<Object> mGMPanel;
  Ref<Object> mContinueConfirm;
  Ref<Object> userNewAward;  // The daily gift.
  Ref<Object> feedBack;
  Ref<Object> choosePanel;
  Ref<Object> awardBoxGo;
  Ref<Object> ShopManangerGo;
  Ref<Object> TalentManangerGo;
  Ref<Object> SettingGo;
  Ref<Object> credits;
  Ref<Object> blackGo;  // The dialogs' backdrop.

  // The localisation key of a chapter's name.
  static const char* ChapterNameKey(int chapter);

  // Launches the battle that the player data describes; once.
  void GoToStage();
  // Writes a map's chapter and stage into the player data, and launches it.
  void GoToMap(int map_id);
  void BarrierText();
  void AddBarrier();
  void SubBarrier();
  void OnJiejiMode();
  void OnOpenChoose();
  void OnGMBtn();
  void DealAndroidInput();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Image* TintedImage() const override { return bGray ? nullptr : PressTint::TintedImage(); }
  void TurnTo(int chapter);
  void ShowLock(bool locked);
  Routine AudioPlayFinished();
};

}  // namespace redoubt
