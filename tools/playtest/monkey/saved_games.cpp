/*
 * Builds the text of saved preferences from dice, as a single JSON object. PlausibleValues fills a
 * map from key to raw JSON, and ToJson joins it without checking or escaping anything, so whoever
 * adds a value must supply valid JSON. The absurd variant starts from the same plausible map,
 * replaces some of the values and sometimes cuts the text short.
 */
#include "playtest/monkey/saved_games.h"

#include <map>

#include "engine/core/strings.h"
#include "game/data/ids.h"
#include "game/data/stages.h"
#include "playtest/monkey/dice.h"

namespace redoubt {
namespace {

using Values = std::map<std::string, std::string>;  // Each as JSON.

// LastAwardDay is rolled around this, from two days before to one day after: 2263 to 2266.
constexpr int kToday = 2265;  // The day on which the simulated clock starts, counted from 2020.
constexpr int kSecondsPerDay = 86400;

// Raw JSON, so a string brings its own quotes. Each entry is valid by itself; what is wrong is its
// range, its type or the list inside it.
constexpr const char* kAbsurdValues[] = {"-1",
                                         "-5",
                                         "7",
                                         "99",
                                         "101",
                                         "104",
                                         "2147483647",
                                         "-2147483648",
                                         "1e30",
                                         "0.5",
                                         "null",
                                         "[]",
                                         R"("")",
                                         R"("seven")",
                                         R"("1|-3,5|2000000000,8|2147483647")",
                                         R"("0|1,99|2,-1|7,3|3")",
                                         R"("1|1,1|2,|,x|y")",
                                         R"("2|99999999999")"};

// "1|2,2|0,...", for the ids 1 to `last_id`.
std::string Pairs(Dice& dice, int last_id, int highest) {
  std::string pairs;
  for (int id = 1; id <= last_id; ++id) {
    // Range leaves out its upper end, so the added 1 makes `highest` possible. With last_id 2 and
    // highest 2, a result may be 1|0,2|2.
    pairs += Concat(id > 1 ? "," : "", id, "|", dice.Range(0, highest + 1));
  }
  // The quotes make the list a JSON string, ready for ToJson.
  return Concat('"', pairs, '"');
}

Values PlausibleValues(Dice& dice) {
  Values values;
  const auto set = [&](const char* key, int value) { values[key] = Concat(value); };
  // Each is 0 or 1, as the upper end is left out.
  for (const char* flag :
       {"GameMode", "GameType", "IsInGame", "Joystic", "Effect", "NeedGuild", "NewAward",
        "FeedBackState", "saveFireBullte", "saveDanMu", "saveAutoFire", "saveSpeedUpBullet",
        "saveYueYaBullet", "saveRotationBullet"}) {
    set(flag, dice.Range(0, 2));
  }
  for (const char* count :
       {"saveSuperTank", "saveDileiCount", "saveAutoRelive", "saveAdCount", "ShowFeedBackCount"}) {
    set(count, dice.Range(0, 3));
  }
  // Half of the rolls take any stage map, the rest a multiple of ten or the number before it, such
  // as 30 or 10 * 3 - 1 = 29.
  for (const char* map_id :
       {"InGameLayer", "unlockedLevel_normal", "unlockedLevel_hard", "unlockedLevel_jieji"}) {
    // Bosses and the ends of chapters come at round numbers.
    set(map_id, dice.OneIn(2) ? dice.Range(1, kLastStageMapId + 1)
                              : 10 * dice.Range(1, kLastStageMapId / 10 + 1) - dice.Range(0, 2));
  }
  set("money", dice.Pick({0, 199, 499, 500, 3000, 50000}));
  set("MoneyInFlight", dice.Pick({0, 0, 400}));
  set("language", dice.Range(0, kLanguageCount + 1));
  set("GuildState", dice.OneIn(5) ? 0 : 1);
  set("LastAwardDay", kToday + dice.Range(-2, 2));
  set("LastAwardTime", kToday * kSecondsPerDay + dice.Range(0, kSecondsPerDay));
  // Ids run from 1 to ReviveCharge, each with a state from 0 to 2. An id placed after it in the
  // enum would get no entry.
  values["ShopItemStatus"] = Pairs(dice, static_cast<int>(ShopItemId::ReviveCharge), 2);
  // The highest level is picked once for the whole list, so with 0 no talent has been raised at
  // all.
  values["TalentLevel"] =
      Pairs(dice, static_cast<int>(TalentId::ReviveOffers), dice.Pick({0, 2, 10}));
  return values;
}

std::string ToJson(const Values& values) {
  std::string members;
  for (const auto& [key, value] : values) {
    members += Concat(members.empty() ? "" : ", ", '"', key, "\": ", value);
  }
  return Concat('{', members, '}');
}

}  // namespace

std::string PlausibleSavedGame(Dice& dice) { return ToJson(PlausibleValues(dice)); }

std::string AbsurdSavedGame(Dice& dice) {
  Values values = PlausibleValues(dice);
  for (auto& [key, value] : values) {
    // About two values in three stay plausible, so a bad one is met among good ones.
    if (dice.OneIn(3)) value = dice.Pick(kAbsurdValues);
  }
  const std::string text = ToJson(values);
  // One text in ten loses its second half and with it the closing brace, so it is no longer valid
  // JSON.
  return dice.OneIn(10) ? text.substr(0, text.size() / 2) : text;
}

}  // namespace redoubt
