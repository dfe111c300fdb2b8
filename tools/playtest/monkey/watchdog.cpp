/*
 * Holds a running game to rules it must keep and turns the first breach into a Fault. Check reads
 * the error log, then the balance, then steps one clock for each entry of a table of states;
 * CheckObjects separately walks the shown objects. The table only describes the states: the time
 * spent in each is kept by the Watchdog, at the same index.
 */
#include "playtest/monkey/watchdog.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "game/battle/base.h"
#include "game/bosses/boss_data.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/player/tank/player_tank_data.h"
#include "game/services/ads.h"
#include "platform/headless_platform.h"
#include "playtest/monkey/situation.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Two cells beyond the outermost ones.
constexpr Vec2 kFieldReach{1100, 1400};

// A state that the game must leave by itself, whatever the player does or leaves undone.
struct PassingState {
  const char* description;
  // The clock must exceed this, so with 0 the first check that adds any real time is already a
  // fault.
  double longest;  // Seconds.
  bool (*holds)();
};

// States that ought to bring up a panel use this rather than IsFighting, which also needs running
// time and a player in control and so may be false while they last.
bool IsUndecided() { return IsInBattle() && !IsPaused() && !IsEndPanelUp(); }

bool IsCoverUp(std::string_view path) {
  const Object* cover = Object::FindInScene(path);
  return cover != nullptr && cover->active();
}

constexpr PassingState kPassingStates[] = {
    {"the logo stays", 10, [] { return Scenes::ActiveName() == "LogoScene"; }},
    {"a cover does not lift", 10,
     [] {
       // Director() is asked only once a CreateMap exists; the battle entries below get the same
       // guard from IsInBattle().
       return IsCoverUp("Canvas/LoadingCover") || IsCoverUp("Canvas/MainCamera/View/Curtain") ||
              (CreateMap::instance && Director().mLoading->active());
     }},
    {"time stands still with no panel to start it", 2,
     [] {
       // Only the pause panel, the guide popup and the revive screen excuse stopped time, and only
       // in a battle. A win panel does not.
       return Time::Scale() == 0 &&
              !(IsInBattle() && (IsPaused() || Director().mRebornGo->active()));
     }},
    {"the battle goes on behind a pause", 1,
     [] { return IsInBattle() && IsPaused() && Time::Scale() > 0; }},
    {"the battle is both won and lost", 0,
     [] { return IsInBattle() && Director().isWin && IsLosePanelUp(); }},
    {"the battle goes on behind its loss", 1,
     [] {
       // Time itself may run on behind the panel, as long as the player has no control and bPause
       // is set. Either one missing makes this state hold.
       const PlayerData& player = PlayerData::Instance();
       return IsInBattle() && IsLosePanelUp() && Time::Scale() > 0 &&
              (player.canOper || !player.bPause);
     }},
    {"the game waits for a video that has gone", 2, Ads::IsShowing},
    {"the revive countdown does not end", 30,
     [] { return IsInBattle() && Director().mRebornGo->active(); }},
    {"the tank is dead and no panel comes", 3,
     [] { return IsUndecided() && PlayerRecord().mIsDead; }},
    {"the base has fallen and no panel comes", 3,
     [] {
       // Null stands both for a battle that is paused or over and for a base that is not there, so
       // one test below covers the two.
       const Object* base = IsUndecided() ? Director().mPlayerBase.get() : nullptr;
       return base != nullptr && base->active() && base->Require<BaseData>().mIsDead;
     }},
    {"the stage is won and no panel comes", 2, [] { return IsUndecided() && Director().isWin; }},
    {"the controls stay locked", 3,
     [] { return IsUndecided() && !PlayerData::Instance().canOper; }},
    {"the enemies stay frozen", 2,
     [] { return IsFighting() && PlayerData::Instance().bPause && !PlayerRecord().bTimePause; }},
    {"the pause button is gone", 2, [] { return IsFighting() && !Director().mBtnPause->active(); }},
    {"no enemy is left and the exit stays shut", 20,
     [] {
       // This trusts the game's own tally of enemies, which CheckObjects compares with the field.
       return IsFighting() && PlayerData::Instance().mAmyNum <= 0 && !Director().mEnterBG->active();
     }},
};

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tanks, turrets and bosses keep their data in different components, and having any one of them
// makes an object an enemy.
bool IsEnemy(const Object& object) {
  return object.Get<AmyTanksData>() || object.Get<AmyBatterysData>() || object.Get<AmyBossData>();
}

}  // namespace

// The table gives the size, so a new entry gets its clock, starting at 0, without a change here.
Watchdog::Watchdog(Driver& game) : game_(game), seconds_in_state_(std::size(kPassingStates)) {}

void Watchdog::CheckLog() {
  for (const std::string& error : game_.TakeErrors()) {
    const auto mentions = [&](std::string_view words) { return error.find(words) != error.npos; };
    // Damaged saves excuse only errors with these words; any other error still ends the run.
    const bool about_save = mentions("saved preferences") || mentions("Load shopitemState") ||
                            mentions("Load talentLevel");
    // Videos fail to load only when they are told to.
    if (mentions("FailedToLoad") || (damaged_save_ && about_save)) continue;
    throw Fault("an error was logged: " + error);
  }
}

void Watchdog::Check() {
  // The log comes first, so an error is reported itself rather than a stuck state that it may have
  // caused.
  CheckLog();
  const float balance = PlayerData::Instance().Money;
  // Written as a negation so that NaN, which fails every comparison, is caught along with negative
  // amounts.
  if (!(balance >= 0)) throw Fault(Concat("the balance is ", balance));

  // While the game is covered the clocks stand still: they neither grow nor go back to 0.
  if (Engine::platform().IsGameCovered()) return;
  for (size_t i = 0; i < std::size(kPassingStates); ++i) {
    const PassingState& state = kPassingStates[i];
    // Real time is used because the game's own may be stopped. One check without the state resets
    // its clock, so only an unbroken stretch counts: with steps of 0.5 s and a limit of 2, the
    // fourth gives 2.0 and passes, and the fifth throws.
    seconds_in_state_[i] = state.holds() ? seconds_in_state_[i] + Time::RealDelta() : 0;
    if (seconds_in_state_[i] > state.longest) throw Fault(state.description);
  }
}

void Watchdog::CheckObjects() {
  int enemies = 0;
  for (const Object* object : Driver::ShownObjects()) {
    const Affine& place = object->toWorld();
    // NaN would slip through the reach test below, so this comes before it, and it covers all
    // shown objects, not just enemies.
    if (!IsFinite(place.origin) || !IsFinite(place.basis.x) || !IsFinite(place.basis.y)) {
      throw Fault(object->Path() + " has a position that is not finite");
    }
    // An object without a tag is never counted, and its components need not be searched.
    if (object->tag() == Tag{} || !IsEnemy(*object)) continue;
    ++enemies;
    const Vec3 at = object->position();
    if (std::abs(at.x) > kFieldReach.x || std::abs(at.y) > kFieldReach.y) {
      throw Fault(Concat(object->Path(), " is out of reach, at ", at.x, ", ", at.y));
    }
  }
  const int counted = PlayerData::Instance().mAmyNum;
  if (IsInBattle() && counted != enemies) {
    throw Fault(Concat(counted, " enemies are counted, and ", enemies, " are on the field"));
  }
}

}  // namespace redoubt
