// The player's tank, its weapons and controls, and the panels of the battle.

#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/shots.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Seconds given to a panel to finish opening before its picture is taken.
constexpr double kPopIn = 0.4;

void StartInCourtyard(Driver& game) {
  // The last string is row 0, so the six empty ones after the P line put the tank in row 6, at
  // column 6.
  StartBattle(game, DrawMap({"BBSS    SSBB", "BB        BB", "", "", "", "GG", "GG    P", "", "",
                             "", "", "", ""}));
  game.Run(0.5);
}

// Ends with the shell a little way out of the barrel.
void FireOnce(Driver& game) {
  game.TapKey(Key::Space);
  game.Run(0.22);
}

}  // namespace

SHOTS(player_tank) {
  StartInCourtyard(game);
  PlayerRecord().SetDiLeiCount(3);
  game.Press({-420, -900});
  // Lets the game see the press before the pointer moves 160 units up, which makes the two a drag.
  game.Frame();
  game.Move({-420, -740});
  game.Run(0.25);
  shoot("player_driving");
  game.Release();
  FireOnce(game);
  shoot("player_level_0");

  PlayerRecord().SetShape(TankShape::Level1);
  PlayerRecord().SetProtectorZhao(true, 1.4F);
  // The pictures after the first each show a new heading: left, then down, then right.
  Drive(game, MoveDir::Left, 0.1);
  game.Run(0.7);
  FireOnce(game);
  shoot("player_level_1");

  PlayerRecord().SetShape(TankShape::Level2);
  PlayerRecord().SetBulletRotation();
  Drive(game, MoveDir::Down, 0.1);
  game.Run(0.7);
  FireOnce(game);
  shoot("player_level_2");

  game.Run(0.7);
  PlayerRecord().bFireBullte = true;
  PlayerRecord().SetDanmu(true, 0.3F);
  Drive(game, MoveDir::Right, 0.15);
  // Comes before FireOnce, so this bullet is 0.37 seconds old in the picture: 0.22 from FireOnce
  // and 0.15 after it.
  PlayerMover().CreatYueyaBullet();
  FireOnce(game);
  game.Run(0.15);
  shoot("player_weapons");

  PlayerMover().Start(PlayerMover().StopMove());
  game.Run(1);
  shoot("player_paralysed");
}

SHOTS(battle_popups) {
  StartInCourtyard(game);
  PlayerRecord().SetDiLeiCount(3);
  for (const auto& [name, panel] :
       {std::pair("guide", Director().mGuildNode), std::pair("prop_box", Director().mPropBG)}) {
    panel->SetActive(true);
    game.Run(kPopIn);
    shoot(Concat("panel_", name));
    // Closes this panel before the next one opens, and before PauseBtn is tapped.
    game.TapKey(Key::Back);
  }
  game.Tap("PauseBtn");
  game.Run(kPopIn);
  shoot("panel_pause");
}

SHOTS(battle_won) {
  // Map 5 holds a box, which only an arcade run opens.
  for (const auto& [name, type] :
       {std::pair("panel_win", GameType::Stage), {"panel_win_box_stage", GameType::Arcade}}) {
    StartStage(game, {.mapId = 5, .type = type});
    // Returns as soon as the battle counts as won, so the panel still needs its opening time
    // afterwards.
    WinStage(game);
    game.Run(kPopIn);
    shoot(name);
  }
}

SHOTS(battle_lost) {
  StartInCourtyard(game);
  PlayerRecord().bCanRelive = 0;
  PlayerRecord().mHp = 0;
  game.Run(1 + kPopIn);
  shoot("panel_revive");
  game.Tap("ForCoins");
  game.Run(kPopIn + 0.2);
  shoot("panel_revive_no_coins");

  // From here the panels are switched on by hand instead of being reached by play, so one has to
  // be hidden before the next is shown, or both would be in the picture.
  Director().mEndBG->SetActive(false);
  Director().HidPause();
  Director().mGameOver2Go->SetActive(true);
  game.Run(kPopIn);
  shoot("panel_lose");

  Director().mGameOver2Go->SetActive(false);
  Director().mGameOver1Go->SetActive(true);
  game.Run(kPopIn);
  shoot("panel_lose_chest");
  game.Tap("LoseChestPanel/Window/ForVideo");
  game.RunUntil([] { return Director().mCoinAnimation->active(); });
  game.Run(kPopIn);
  shoot("panel_lose_chest_open");
}

}  // namespace redoubt
