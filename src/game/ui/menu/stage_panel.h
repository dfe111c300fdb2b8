#pragma once

#include <array>
#include <map>
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

class GoBtn;
class Image;
class ScrollView;
class StageItem;
class Text;
struct Sprite;

// The panel in which the player picks a stage of the start screen's chapter, and a difficulty.
class ChooseStageManager final : public Component {
 public:
  Ref<GoBtn> goBtn;
  Ref<Object> cloneObj;  // The pattern of a cell.
  Ref<Object> texiao;    // Marks the next stage to play.
  Ref<Text> title;
  Ref<ScrollView> list;
  // Cell backgrounds: open, open boss, locked, locked boss.
  std::array<const Sprite*, 4> allIcons{};
  // For the normal tab and then the hard tab: plate selected and not, emblem selected and not.
  std::array<const Sprite*, 8> allBtnImage{};
  Ref<Image> normalImage;
  Ref<Image> normalImage2;
  Ref<Image> hardImage;
  Ref<Image> hardImage2;
  Ref<Text> normalText;
  Ref<Text> hardText;
  std::map<int, Ref<StageItem>> allItems;  // From 1.
  int mBarrierNum = 0;                     // The chapter shown.
  GameMode mMode = GameMode::Normal;
  bool isEntering = false;

  void OnChooseNormalMode() { Choose(GameMode::Normal); }
  void OnChooseHardMode() { Choose(GameMode::Hard); }
  void OnClose();
  void GotoStage(int mapid);
  void UpdateMode();
  void UpdateUI();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void Choose(GameMode mode);
};

}  // namespace redoubt
