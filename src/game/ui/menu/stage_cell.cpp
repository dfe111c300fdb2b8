/*
 * Draws one stage from a map id and a flag that says whether it may be played, and hands clicks to
 * the panel. Init must run before OnShow, which takes the sprites from the manager.
 */
#include "game/ui/menu/stage_cell.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/config/config_manager.h"
#include "game/data/stages.h"
#include "game/ui/menu/stage_panel.h"

namespace redoubt {

namespace {
constexpr Vec3 kNumberPlace{0, 14};
constexpr Vec3 kBossMarkPlace{0, -44};  // Under the skull or the lock.
}  // namespace

COMPONENT(StageItem) {
  FIELDS(mIcon, mLock, mText1);
  HANDLERS(OnGotoStage);
}

void StageItem::Init(ChooseStageManager& panel) { manager = &panel; }

void StageItem::OnShow(int mapid, bool canchoose) {
  const MapConfig* map = ConfigManager::Instance().GetMapConfigById(mapid);
  // An unknown map hides the cell and clears its id and flag, so nothing of the stage shown before
  // can be started.
  object().SetActive(map != nullptr);
  cmapid = map != nullptr ? mapid : 0;
  canChoose = map != nullptr && canchoose;
  if (map == nullptr) {
    Log::Error("mapid not found :", mapid);
    return;
  }
  const bool boss = map->bossId > 0;
  // Locked adds 2 and boss adds 1, so a locked boss takes icon 3.
  mIcon->sprite = manager->allIcons[(canChoose ? 0 : 2) + (boss ? 1 : 0)];
  mIcon->Require<Button>().interactable = canChoose;
  mLock->object().SetActive(!canChoose);
  // A locked ordinary stage shows the lock without its number.
  mText1->object().SetActive(canChoose || boss);
  mText1->object().SetPosition(boss ? kBossMarkPlace : kNumberPlace);
  // StageOf counts from 0, the label from 1.
  mText1->text = boss ? "BOSS" : Concat(StageOf(mapid) + 1);
}

void StageItem::OnGotoStage() {
  if (canChoose) manager->GotoStage(cmapid);
}

}  // namespace redoubt
