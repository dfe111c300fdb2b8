#pragma once

#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

// Starts the analytics SDK, and reports stages and menu actions to it. The reports need no
// instance: AnalyticsManager::ShopBuy().
class AnalyticsManager final : public Component {
 public:
  // The first copy that started, or none. Later copies stay idle.
  static AnalyticsManager* instance();

  // A stage id is a map id.
  static void StartLevel(int stageid);
  static void FinishLevel(int stageid);
  static void FailLevel(int stageid);
  static void SetMaxLevel(int stageid, GameMode mode);

  static void RewardCoin() { Count("reward1"); }
  static void RewardRelive() { Count("relivereward"); }
  static void ShopBuy() { Count("shopbuy"); }
  static void TalentUp() { Count("talentup"); }
  static void ContinueGame() { Count("continue"); }
  static void DoubleNewAward() { Count("2newaward"); }
  static void NewAwardNormal() { Count("newawrdnormal"); }
  static void AwardBoxGet() { Count("awardbox"); }
  static void BoxAwardNormal() { Count("boxawardnormal"); }
  static void GameOverMoive() { Count("gameovermovie"); }
  static void HaoPinClick() { Count("haopinclick"); }
  static void NotFeedBackBtn() { Count("notfeedbackbtn"); }
  static void BoxBtn() { Count("boxbtn"); }
  static void TalentBtn() { Count("talentbtn"); }
  static void ShopBtn() { Count("shopbtn"); }
  static void JiejiBtn() { Count("jiejibtn"); }
  static void SettingHaoPin() { Count("settinghaopin"); }
  static void SettingMore() { Count("settingmore"); }

 private:
  void OnFirstFrame() override;
  static void Count(const char* event);
};

}  // namespace redoubt
