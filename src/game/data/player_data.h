#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/data/ids.h"
#include "game/framework/ordered_map.h"
#include "game/framework/singleton.h"

namespace redoubt {

class MainTankAData;

// The player's saved progress and settings, and the state of the run that all screens share.
// Saved values are made sane as they are read; change them through the operations, which save.
class PlayerData : public QV_Singleton<PlayerData> {
 public:
  PlayerData();

  // The run. None of this is saved.
  bool isTest = true;   // The game was not started through the logo scene.
  bool isGm = false;    // Developer mode.
  bool bPause = false;  // The enemy freeze.
  bool canOper = true;  // The player may steer and fire.
  Ref<MainTankAData> tankScript;
  int joysticValue = 60;  // The drag, in screen pixels, beyond which it sets a direction.
  int mAmyNum = 0;        // Live enemy tanks, turrets and bosses.
  int Barrier = 0;        // The chapter to play.
  int Layer = 0;          // The stage chosen in the developer panel.
  int NowLayer = 0;       // The stage to play, within its chapter.
  GameMode gameMode = GameMode::Normal;
  GameType gameType = GameType::Stage;
  bool nodead = true;  // The tank has not died in this run.
  float NowHp = 0;
  float FireSpeedTime = 1;

  bool IsArcade() const { return gameType != GameType::Stage; }
  // A chosen stage in normal mode has fewer and weaker enemies.
  bool IsEased() const { return !IsArcade() && gameMode == GameMode::Normal; }

  // Settings.
  bool mIsJoystic = true;  // Joystick and fire button, rather than swiping.
  bool mIsEffect = true;   // Effects and music.
  LanguageId mLanguage = LanguageId::English;
  bool bNeedGuild = true;  // The guide popup is still due.
  int FeedBackState = 0;   // 1 once the rating prompt has been accepted.
  int iShowFeedBackCount = 0;

  void SetJoystic(bool value);
  void SetEffect(bool value);
  // Also switches the face of all texts.
  void SetLanguage(LanguageId language);
  void SetNeedGuild(bool value);
  void SetFeedBackState(int value);
  void AddFeedBackCount();

  // Coins, and what they have bought.
  float Money = 0;
  OrderedMap<ShopItemId, ShopItemState> shopitemState;
  OrderedMap<TalentId, int> talentLevel;

  // Negative to spend.
  void MoneyUp(double num);
  // Saves a reward that is earned but not yet credited; 0 once it has been. If the game is killed
  // in between, the next start credits it.
  void SaveMoneyInFlight(int amount);
  ShopItemState GetShopItemState(ShopItemId shopid) const;
  bool IsEquipped(ShopItemId id) const { return GetShopItemState(id) == ShopItemState::Equipped; }
  void ChangeShopItemState(ShopItemId shopid, ShopItemState state);
  int GetTalentLevel(TalentId talentId) const;
  void SetTalentLevel(TalentId talentid, int level);

  // The resume point of an arcade run.
  bool IsInGame = false;
  int InGame = 0;  // A map id.

  void SetInGame(bool ingame, int curlayer);
  void ClearResumePoint() { SetInGame(false, 0); }

  // Gifts.
  int lastAwardDay = 0;
  bool toAward = false;  // The daily gift is due.
  int bNewAward = 1;     // Above 0: the new-player badge is shown.

  // Seconds and whole days since 2020-01-01 00:00, local time.
  static int64_t GetCurTimeStamp();
  static int GetCurDay();
  void CheckDailyGift();
  void ClaimDailyGift();
  void SetNewAward(int award);
  // The time stamp of the reward box's last claim; 0 for never.
  int GetLastAwardTime() const;
  void SaveLastAwardTime(int timestamp);

  // The abilities that the tank carries over to the next stage.
  int saveSuperTank = 0;
  int saveFireBullte = 0;
  int saveDanMu = 0;
  int saveDileiCount = 0;
  int saveAutoRelive = 0;
  int saveAutoFire = 0;
  int saveAdCount = 0;
  int saveSpeedUpBullet = 0;
  int saveYueYaBullet = 0;
  int saveRotationBullet = 0;

  // At a win: takes them from `tankScript`, saves them and resets the tank's record.
  void SaveNextInfo();
  // These save straight from `tankScript`, all ten or one, and leave the fields above alone.
  void SaveTankData();
  void DiLeiCount();
  void SaveShap();
  void SaveFireBullte();
  void SaveAutoBullet();
  void SaveSpeedBullte();
  void SaveYueYaBullet();
  void SaveRotationBullet();
  void SaveCanRelive();
  void SaveAdCount();

  void LoadNextInfo();
  void LoadUserShopData();
  void LoadUserTalentData();
  void LoadUserSettingData();

 private:
  void CreditMoneyInFlight();
};

}  // namespace redoubt
