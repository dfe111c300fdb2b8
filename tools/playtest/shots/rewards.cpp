/*
 * Photographs the logo and the first gifts by letting the opened game run and stopping at set
 * moments. The waits add up: the logo pictures come 0.55, 0.95 and 1.45 seconds after Open.
 */
#include "playtest/shots.h"

namespace redoubt {

SHOTS(logo) {
  game.Open();
  game.Run(0.55);
  shoot("logo_rising");
  game.Run(0.4);
  shoot("logo_firing");
  game.Run(0.5);
  shoot("logo");
}

SHOTS(rewards) {
  game.Open();
  game.Run(3);
  shoot("daily_gift");
  game.Tap("Claim");
  game.Run(0.68);
  shoot("daily_gift_opening");
  game.Run(0.9);
  shoot("daily_gift_coins");
  game.Run(0.85);
  shoot("daily_gift_coins_flying");
  game.Run(1);
  shoot("reward_box_ready");

  game.Tap("AwardBoxButton");
  game.Run(0.5);
  shoot("new_player_gift");
  game.Tap("Claim");
  game.Run(4);
  game.Tap("AwardBoxButton");
  game.Run(0.5);
  shoot("reward_box_waiting");
}

}  // namespace redoubt
