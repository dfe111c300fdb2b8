/*
 * Answers what state the game is in, and names the screens on show for counting visits. The battle
 * questions build on each other, from single panels up to IsFighting, and read the Director, so
 * IsInBattle has to hold before they are asked. AllScreens lists the names that ShownScreens is
 * expected to report, and the two must agree in spelling.
 */
#include "playtest/monkey/situation.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"
#include "game/services/ads.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// ShownScreens reports the active scene without consulting this list, so a new scene has to be
// added here to appear in AllScreens.
constexpr const char* kScenes[] = {"LogoScene", "StartScene1", "StartScene3", "GameSceneNew",
                                   "GuildScene"};
// By the names of their objects.
constexpr const char* kPanels[] = {
    "StagePanel",    "ShopBG",         "TalentBG",     "Tooltip",    "Settings",
    "Credits",       "GMPanel",        "FeedBack",     "NoMoney",    "ContinueConfirm",
    "AwardBoxPanel", "DailyGiftPanel", "LoadingCover", "GuidePopup", "PausePanel",
    "PropPanel",     "WinPanel",       "RevivePanel",  "LosePanel",  "LoseChestPanel"};
constexpr const char* kVideo = "video";
// Must match the words that KindsOfThisBattle returns, since both get the same endings.
constexpr const char* kBattleKinds[] = {"normal", "hard", "arcade", "boss", "box", "tutorial"};

std::vector<std::string> KindsOfThisBattle() {
  const MapConfig* map = Director().curMapConfig;
  if (map == nullptr) return {"tutorial"};
  const PlayerData& player = PlayerData::Instance();
  // An arcade battle with a box counts as that alone, even if its map also has a boss.
  if (player.IsArcade() && map->boxId > 0) return {"box"};
  std::vector<std::string> kinds{player.IsArcade()  ? "arcade"
                                 : player.IsEased() ? "normal"
                                                    : "hard"};
  // A boss comes on top of the first kind, so winning a hard boss battle gives both "hard won" and
  // "boss won".
  if (map->bossId > 0) kinds.emplace_back("boss");
  return kinds;
}

}  // namespace

bool IsInBattle() { return CreateMap::instance && Director().mPlayerTank; }

bool IsLosePanelUp() {
  const CreateMap& battle = Director();
  return battle.mRebornGo->active() || battle.mGameOver1Go->active() ||
         battle.mGameOver2Go->active();
}

bool IsEndPanelUp() { return IsLosePanelUp() || Director().mWinloseGo->active(); }

// The guild node counts as a pause, so IsPanelUp and IsFighting heed it too.
bool IsPaused() { return Director().mPauseGo->active() || Director().mGuildNode->active(); }

bool IsPanelUp() { return IsEndPanelUp() || IsPaused() || Director().mPropBG->active(); }

bool IsFighting() {
  // IsInBattle comes first and guards the rest, which read battle objects. A panel, a video, a
  // loading cover, stopped time or a dead tank each make the answer false.
  return IsInBattle() && Time::Scale() > 0 && !Ads::IsShowing() && !IsPanelUp() &&
         !Director().mLoading->active() && PlayerData::Instance().canOper &&
         !PlayerRecord().mIsDead;
}

std::vector<std::string> AllScreens() {
  std::vector<std::string> names(std::begin(kScenes), std::end(kScenes));
  names.insert(names.end(), std::begin(kPanels), std::end(kPanels));
  names.emplace_back(kVideo);
  for (const char* kind : kBattleKinds) {
    names.push_back(Concat(kind, " won"));
    names.push_back(Concat(kind, " lost"));
  }
  return names;
}

std::vector<std::string> ShownScreens() {
  std::vector<std::string> names{Scenes::ActiveName()};
  for (const Object* object : Driver::ShownObjects()) {
    // A childless object is passed over even if it bears a panel's name.
    if (object->children().empty()) continue;
    if (std::ranges::count(kPanels, object->name()) > 0) names.push_back(object->name());
  }
  if (Ads::IsShowing()) names.emplace_back(kVideo);
  // The result is named only while an end panel is up, since isWin alone does not tell that a
  // battle is over.
  if (IsInBattle() && IsEndPanelUp()) {
    for (const std::string& kind : KindsOfThisBattle()) {
      names.push_back(kind + (Director().isWin ? " won" : " lost"));
    }
  }
  return names;
}

}  // namespace redoubt
