/*
 * Holds the player's balance, settings, purchases, talents and progress in memory. The constructor
 * fills them from saved values and brings many of them into range; after that, the setters change
 * the field and save it in one go. Shop states and talent levels are each saved as one string of
 * pairs, so a change to one entry writes them all. The order in the constructor matters where one
 * step builds on another, as with the money and the daily gift.
 */
#include "game/data/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/config/config_manager.h"
#include "game/data/data_tool.h"
#include "game/data/language.h"
#include "game/data/saved_pairs.h"
#include "game/data/stages.h"

namespace redoubt {
namespace {

constexpr double kStartOf2020 = 1577836800;  // In seconds since 1970.
constexpr int kSecondsPerDay = 86400;
constexpr int kIntMax = std::numeric_limits<int>::max();
// The largest float below 2^31: every float from 0 up to it is a whole number of coins that
// "money" can hold, or has a fraction that saving drops.
constexpr double kMostMoney = 2147483520;
// The highest level believed of a talent that the talent table does not know.
constexpr int kUnknownTalentLimit = 10;

bool LoadFlag(const char* key, int fallback = 0) { return Preferences::GetInt(key, fallback) > 0; }

// The balance as a float that is the same once saved and read again.
float SavableMoney(double balance) {
  // Drops the fraction and keeps the balance between 0 and kMostMoney: 12.7 becomes 12 and -5
  // becomes 0. Above 2^24 a float cannot hold every whole number, so 16777217 becomes 16777216.
  return static_cast<float>(std::clamp(std::trunc(balance), 0.0, kMostMoney));
}

}  // namespace

PlayerData::PlayerData() {
  Log::Info("PlayerData..................");
  Money = SavableMoney(DataTool::getInstance().GetMoney());
  // Has to follow the line that loads Money, because it adds to that balance and saves the sum.
  CreditMoneyInFlight();
  mLanguage = DataTool::getInstance().GetLanugage();
  Text::SetFace(FaceOf(mLanguage));
  gameMode = LoadFlag("GameMode") ? GameMode::Hard : GameMode::Normal;
  gameType = LoadFlag("GameType") ? GameType::Arcade : GameType::Stage;
  // If the saved map id is no stage, neither field is taken, so a run is not resumed on a map that
  // does not exist.
  if (const int map_id = Preferences::GetInt("InGameLayer"); IsStage(map_id)) {
    IsInGame = LoadFlag("IsInGame");
    InGame = map_id;
  }
  lastAwardDay = Preferences::GetInt("LastAwardDay");
  bNewAward = Preferences::GetInt("NewAward", 1);
  LoadNextInfo();
  LoadUserShopData();
  LoadUserTalentData();
  LoadUserSettingData();
  // Compares today with lastAwardDay, so that must be loaded by now.
  CheckDailyGift();
}

void PlayerData::LoadUserShopData() {
  shopitemState.clear();
  const std::string saved = DataTool::getInstance().GetShopItemStatus();
  for (const auto& [id, state] : ReadSavedPairs(saved, "shopitemState")) {
    // An unknown state goes to the nearest known one: 7 becomes Equipped, -1 becomes NotBought.
    shopitemState[ShopItemId{id}] =
        std::clamp(ShopItemState{state}, ShopItemState::NotBought, ShopItemState::Equipped);
  }
}

void PlayerData::LoadUserTalentData() {
  talentLevel.clear();
  const std::string saved = DataTool::getInstance().GetTalentLevels();
  for (const auto& [id, level] : ReadSavedPairs(saved, "talentLevel")) {
    const TalentItem* talent = ConfigManager::Instance().talentItems.Find(TalentId{id});
    const int highest = talent != nullptr ? talent->maxLevel : kUnknownTalentLimit;
    // Level 12 of a talent with maxLevel 5 becomes 5. Taking the maximum last gives 0 even for a
    // negative maxLevel, a range for which std::clamp is undefined.
    talentLevel[TalentId{id}] = std::max(0, std::min(level, highest));
  }
}

void PlayerData::LoadUserSettingData() {
  mIsJoystic = LoadFlag("Joystic", 1);
  mIsEffect = LoadFlag("Effect", 1);
  bNeedGuild = LoadFlag("NeedGuild", 1);
  FeedBackState = std::clamp(Preferences::GetInt("FeedBackState"), 0, 1);
  iShowFeedBackCount = std::max(0, Preferences::GetInt("ShowFeedBackCount"));
}

void PlayerData::SetJoystic(bool value) {
  mIsJoystic = value;
  Preferences::SetInt("Joystic", value);
}

void PlayerData::SetEffect(bool value) {
  mIsEffect = value;
  Preferences::SetInt("Effect", value);
}

void PlayerData::SetLanguage(LanguageId language) {
  mLanguage = language;
  // The face changes with the language, so that Chinese characters are drawn in the form its
  // readers expect.
  Text::SetFace(FaceOf(language));
  DataTool::getInstance().SetLanguage(language);
}

void PlayerData::SetNeedGuild(bool value) {
  bNeedGuild = value;
  Preferences::SetInt("NeedGuild", value);
}

void PlayerData::SetFeedBackState(int value) {
  FeedBackState = value;
  Preferences::SetInt("FeedBackState", value);
}

void PlayerData::AddFeedBackCount() {
  // Stops at the largest int, since one more would overflow.
  if (iShowFeedBackCount < kIntMax) ++iShowFeedBackCount;
  Preferences::SetInt("ShowFeedBackCount", iShowFeedBackCount);
}

void PlayerData::MoneyUp(double num) {
  // A negative `num` spends. The balance stops at 0, so 30 less 50 gives 0 and not a refusal.
  Money = SavableMoney(Money + num);
  DataTool::getInstance().SetMoney(static_cast<int>(Money));
}

void PlayerData::SaveMoneyInFlight(int amount) { Preferences::SetInt("MoneyInFlight", amount); }

void PlayerData::CreditMoneyInFlight() {
  const int amount = Preferences::GetInt("MoneyInFlight");
  if (amount <= 0) return;
  // The coins are saved in the balance before the amount is set to 0. In the other order, a stop
  // between the two would lose them.
  MoneyUp(amount);
  SaveMoneyInFlight(0);
}

ShopItemState PlayerData::GetShopItemState(ShopItemId shopid) const {
  // Find adds no entry for an item that was not bought, as the subscript would.
  const ShopItemState* state = shopitemState.Find(shopid);
  return state != nullptr ? *state : ShopItemState::NotBought;
}

void PlayerData::ChangeShopItemState(ShopItemId shopid, ShopItemState state) {
  shopitemState[shopid] = state;
  DataTool::getInstance().SaveShopItemStatus(WriteSavedPairs(shopitemState));
}

int PlayerData::GetTalentLevel(TalentId talentId) const {
  const int* level = talentLevel.Find(talentId);
  return level != nullptr ? *level : 0;
}

void PlayerData::SetTalentLevel(TalentId talentid, int level) {
  talentLevel[talentid] = level;
  DataTool::getInstance().SaveTalentLevel(WriteSavedPairs(talentLevel));
}

void PlayerData::SetInGame(bool ingame, int curlayer) {
  IsInGame = ingame;
  InGame = curlayer;
  Preferences::SetInt("IsInGame", ingame);
  Preferences::SetInt("InGameLayer", curlayer);
}

// The default rounding takes a half to the even neighbour.
int64_t PlayerData::GetCurTimeStamp() { return std::llrint(Time::Local() - kStartOf2020); }

// Whole days since kStartOf2020, counted from 0: 90000 seconds give day 1.
int PlayerData::GetCurDay() { return static_cast<int>(GetCurTimeStamp() / kSecondsPerDay); }

void PlayerData::CheckDailyGift() {
  // Only ever raises the flag; ClaimDailyGift lowers it. If the clock was set back, there is no
  // gift until the day number passes the last one claimed.
  if (GetCurDay() > lastAwardDay) toAward = true;
}

void PlayerData::ClaimDailyGift() {
  toAward = false;
  // Storing today's number keeps CheckDailyGift from offering the gift again on the same day.
  lastAwardDay = GetCurDay();
  Preferences::SetInt("LastAwardDay", lastAwardDay);
}

void PlayerData::SetNewAward(int award) {
  bNewAward = award;
  Preferences::SetInt("NewAward", award);
}

int PlayerData::GetLastAwardTime() const {
  // Read from Preferences at each call, with no field behind it. A negative value counts as 0.
  return std::max(0, Preferences::GetInt("LastAwardTime"));
}

void PlayerData::SaveLastAwardTime(int timestamp) {
  Preferences::SetInt("LastAwardTime", timestamp);
}

}  // namespace redoubt
