/*
 * Makes the cells of a chapter once, on the first frame, and refills them when the panel opens or
 * the difficulty changes. UpdateUI works out from the player's progress which cells are open,
 * which one is next and where the list scrolls to. A clicked cell calls GotoStage, which sets mode
 * and type before the start screen enters the map.
 */
#include "game/ui/menu/stage_panel.h"

#include <algorithm>
#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/common/list_rows.h"
#include "game/ui/menu/stage_cell.h"
#include "game/ui/menu/start_screen.h"

namespace redoubt {

COMPONENT(ChooseStageManager) {
  FIELDS(goBtn, cloneObj, texiao, title, list, allIcons, allBtnImage, normalImage, normalImage2,
         hardImage, hardImage2, normalText, hardText, mBarrierNum);
  HANDLERS(OnChooseNormalMode, OnChooseHardMode, OnClose);
}

void ChooseStageManager::OnEnable() {
  mBarrierNum = goBtn->mBarrier;
  title->text = Localized(GoBtn::ChapterNameKey(mBarrierNum));
  normalText->text = Localized("普通");
  hardText->text = Localized("困难");
  // At the first opening there are no cells yet; OnFirstFrame makes them and updates the panel
  // itself.
  if (allItems.empty()) return;
  texiao->SetActive(false);  // It may mark a stage of the other chapter.
  UpdateUI();
}

void ChooseStageManager::OnFirstFrame() {
  for (int key = 1; key <= kStagesPerChapter; ++key) {
    StageItem& cell = CloneRow<StageItem>(*cloneObj);
    cell.object().SetName(Concat("Stage", key));
    cell.Init(*this);
    allItems[key] = &cell;
  }
  UpdateUI();
}

void ChooseStageManager::Choose(GameMode mode) {
  if (mode == mMode) return;
  PlaySound(kClickSound);
  mMode = mode;
  UpdateUI();
}

void ChooseStageManager::OnClose() {
  PlaySound(kClickSound);
  object().SetActive(false);
}

void ChooseStageManager::UpdateMode() {
  const auto show_tab = [this](Image& plate, Image& emblem, size_t first_sprite, bool selected) {
    // Each tab has four sprites in a row. The hard tab starts at 4, so when not selected it takes
    // plate 5 and emblem 7.
    const size_t sprite = first_sprite + (selected ? 0 : 1);
    plate.sprite = allBtnImage[sprite];
    emblem.sprite = allBtnImage[sprite + 2];
    plate.Require<Button>().interactable = !selected;
  };
  show_tab(*normalImage, *normalImage2, 0, mMode == GameMode::Normal);
  show_tab(*hardImage, *hardImage2, 4, mMode == GameMode::Hard);
}

void ChooseStageManager::UpdateUI() {
  UpdateMode();
  const int won = DataTool::getInstance().GetUnlockedLevel(GameType::Stage, mMode);
  // Progress runs on through the chapters. With 50 stages in each, 57 won gives key 8 in chapter
  // 1, and 58 in chapter 0, where every cell is then open. With 10 won, chapter 1 gets -39 and
  // stays locked.
  const int next_key = won + 1 - mBarrierNum * kStagesPerChapter;
  for (const auto& [key, cell] : allItems) {
    cell->OnShow(MapIdOf(mBarrierNum, key - 1), key <= next_key);
    if (key != next_key) continue;
    texiao->SetActive(true);
    texiao->SetParent(&cell->object());
    texiao->SetPosition({});
  }
  if (next_key > kStagesPerChapter) texiao->SetActive(false);

  // The cells need their places in the grid before the list can scroll to one.
  list->content->Require<GridLayout>().Arrange();
  // The clamp keeps to a cell that exists: a chapter not yet reached scrolls to its first stage, a
  // finished one to its last. An unknown key would make the map insert an empty entry.
  list->ScrollTo(allItems[std::clamp(next_key, 1, kStagesPerChapter)]->object());
}

void ChooseStageManager::GotoStage(int mapid) {
  // Once a map is being entered, another click must not change the mode or type under it.
  if (isEntering || goBtn->isEntering) return;
  PlayerData& player = PlayerData::Instance();
  player.gameMode = mMode;
  player.gameType = GameType::Stage;
  isEntering = true;
  goBtn->GoToMap(mapid);
}

}  // namespace redoubt
