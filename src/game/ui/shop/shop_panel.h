#pragma once

#include <map>
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

class JudgeAbility;

// The shop: one row for each item of the shop table.
class ShopManager final : public Component {
 public:
  Ref<Object> cloneObj;  // The pattern of a row.
  Ref<Object> tags;      // Its children move to the rows that they are named after.
  std::map<ShopItemId, Ref<JudgeAbility>> allItems;

  void InitUI();
  void FlushText();

 private:
  void HangTag(Object& row) const;
  void OnFirstFrame() override { InitUI(); }
  void OnEnable() override { FlushText(); }
};

}  // namespace redoubt
