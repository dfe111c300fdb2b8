/*
 * Builds one row per entry of the shop table, keeps the rows by item id and has them redraw their
 * texts when the shop is enabled.
 */
#include "game/ui/shop/shop_panel.h"

#include "engine/content/schema.h"
#include "game/config/config_manager.h"
#include "game/ui/common/list_rows.h"
#include "game/ui/shop/shop_row.h"

namespace redoubt {

COMPONENT(ShopManager) { FIELDS(cloneObj, tags); }

void ShopManager::InitUI() {
  DestroyRows(allItems);
  for (const auto& [id, item] : ConfigManager::Instance().shopItems) {
    JudgeAbility& row = CloneRow<JudgeAbility>(*cloneObj);
    row.object().SetName(item.resName);
    row.Init(item);
    HangTag(row.object());
    row.object().SetActive(true);
    allItems[id] = &row;
    row.UpdateText();
  }
}

// Finds the tag by the row's name, so InitUI has to name the row first.
void ShopManager::HangTag(Object& row) const {
  Object* tag = tags->Find(row.name());
  if (tag == nullptr) return;
  // Read before the move and set again after it, so the tag keeps the same offset under its new
  // parent.
  const Vec3 place = tag->position();
  tag->SetName("Tag");
  tag->SetParent(&row);
  tag->SetPosition(place);
  tag->SetScale({1, 1, 1});
}

void ShopManager::FlushText() {
  for (const auto& [id, row] : allItems) row->UpdateText();
}

}  // namespace redoubt
