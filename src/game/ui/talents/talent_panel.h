#pragma once

#include <map>
#include <vector>
#include "game/data/ids.h"
#include "game/ui/common/press_tint.h"

namespace redoubt {

class TalentItemScript;
class Text;

// The talent panel. Each level-up raises one talent at random, while a highlight hops over them.
class TalentManager final : public Component {
 public:
  Ref<Object> cloneObj;  // The pattern of a cell.
  std::map<TalentId, Ref<TalentItemScript>> allTalents;
  std::vector<TalentId> randomTalents;  // Those that can still rise.
  int mNeedMoney = 0;
  Ref<Text> mText;  // The price.
  Ref<Object> noMoneyTransform;
  int mUpNum = -1;  // Where the winner is in `randomTalents`, from the draw until it is revealed.
  bool mCanClick = true;
  Ref<Object> mWhiteTalent;  // The highlight.
  Ref<Object> mUpTalentAnimation;
  Ref<Object> mDescription1;  // The tooltip.

  void InitUI();
  void SetTalentNum();
  void CulMoney();
  void FlushText();
  void OnLevelUpTalent();
  // The real draw: raises the winner and pays for it.
  void LevelUp();
  // Moves the highlight to any talent of `randomTalents`, or to the one at a position.
  void SetWhiteTalent();
  void SetWhiteTalent(int UpNum);
  void OnClose();

 private:
  void OnFirstFrame() override;
  void OnEnable() override { FlushText(); }
  void OnDisable() override;
  bool CanPay() const;
  void CountLevelUp();
  Routine StartLevelUp();
};

// The talent panel's level-up button.
class TalentScene final : public PressTint {
 public:
  Ref<TalentManager> talentManager;

  void ClickBtn();
};

}  // namespace redoubt
