
/*
 * Runs a real battle, spawns coins, brick drops and a prop box, and reads the results from the
 * shared player data and the object counts. A coin or drop is collected by setting the tank on it,
 * without any driving, while the prop box is opened by a shot. Pooled objects come back under the
 * same address, and several tests hold one reference across two lives to check that the second
 * starts afresh.
 */
#include "game/data/player_data.h"
#include "game/player/pickups/coin.h"
#include "game/player/pickups/coin_drops.h"
#include "game/player/pickups/mine_pickup.h"
#include "game/player/pickups/prop_box.h"
#include "game/player/pickups/simple_pickups.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

constexpr Vec2 kCell{6, 12};

class PickupTest : public FieldTest {
 protected:
  void SetUp() override { StartBattle(game); }

  static CoinMove& Drop(Vec2 cell) {
    DropCoin(Director().mAmyTankBG, grid::PointOf(cell).xy(), 7);
    return *Driver::All<CoinMove>().back();
  }
  static void DriveOnto(const Object& object) { PlayerMover().PlaceAt(object.position()); }
};

TEST_F(PickupTest, ACoinDriftsPaysOnceAndWhenReusedWaitsToBeTouched) {
  const float before = PlayerData::Instance().Money;
  const CoinMove& coin = Drop(kCell);
  game.Run(0.9);
  DriveOnto(coin.object());
  game.Frames(2);
  EXPECT_EQ(PlayerData::Instance().Money, before) << "it is still popping";
  EXPECT_EQ(coin.mPosY, grid::PointOf(kCell).y);
  game.Run(0.2);
  EXPECT_EQ(PlayerData::Instance().Money, before + 7);
  EXPECT_EQ(Count("CoinDisappear"), 1);

  // The pool must hand back the same coin, or the reference used below would still point at the
  // first, already paid one.
  ASSERT_EQ(&Drop({6, 20}), &coin);
  game.Run(3);
  EXPECT_EQ(PlayerData::Instance().Money, before + 7);
  EXPECT_EQ(Count("CoinDisappear"), 0);
  DriveOnto(coin.object());
  game.Frames(2);
  EXPECT_EQ(PlayerData::Instance().Money, before + 14);
}

TEST_F(PickupTest, CoinsStayInsideTheFieldAndExpire) {
  for (int i = 0; i < 20; ++i) {
    Drop({i % 2 == 0 ? 0.0F : 13.0F, 20});
    if (i % 2 == 1) game.Frame();
  }
  // At 60 frames a second the ten frames above make the first pair about 14.87 s old here, and the
  // last pair about 15.07 s old after the next run, so a coin's life must end between the two.
  game.Run(14.7);
  ASSERT_EQ(Count("Coin"), 20);
  for (const CoinMove* coin : Driver::All<CoinMove>()) EXPECT_LE(std::abs(coin->mPosX), 875);
  game.Run(0.35);
  EXPECT_EQ(Count("Coin"), 0);
  EXPECT_GT(Count("CoinGet"), 0);
}

TEST_F(PickupTest, BrickDropsOnlyMakeTheirSoundAndComeBackLikeNew) {
  const int mines = PlayerRecord().iWineCount;
  int taken = 0;
  for (const char* path : {"Mine/MineSprite", "UI/Ability/FireSkill", "UI/Ability/FireSkill",
                           "UI/Ability/FireSpeed", "UI/Ability/RecoveryHpSkill"}) {
    // After the previous round the tank stands where that drop lay, so it has to leave before the
    // next one appears.
    PlacePlayer({1, 20});
    auto* drop = SpawnPooled<AbilityParent>(path, {}, Director().mObstacleBG);
    drop->mPosX = drop->mPosY = 0;
    game.Run(2.1);
    ASSERT_TRUE(drop->object().active()) << path;
    DriveOnto(drop->object());
    game.Frames(2);
    EXPECT_FALSE(drop->object().active()) << path;
    EXPECT_EQ(game.TimesPlayed("吃到道具"), ++taken) << path;
  }
  EXPECT_EQ(PlayerRecord().iWineCount, mines);
}

TEST_F(PickupTest, ThePropBoxOpensItsPanelOnceAndIsArmedWhenPlacedAnew) {
  Director().CreatePropBox("PropBox", grid::PointOf(kCell));
  PropBox& box = *Driver::All<PropBox>().front();
  Object& panel = Object::Create("Panel");
  panel.SetActive(false);
  box.mPropScene = &panel;
  // The panel is hidden first so that one left open by an earlier shot does not count. The shot
  // starts three rows below the box in the same column.
  const auto opens = [&](PlayerBulletType type) {
    panel.SetActive(false);
    Shoot({6, 9}, DirCode::Up, type);
    game.Run(1);
    return panel.active();
  };
  EXPECT_FALSE(opens(PlayerBulletType::Weak));
  EXPECT_TRUE(opens(PlayerBulletType::Normal));
  EXPECT_FALSE(opens(PlayerBulletType::Normal));

  NextStage();
  Director().CreatePropBox("PropBox", grid::PointOf(kCell));
  box.mPropScene = &panel;
  EXPECT_TRUE(opens(PlayerBulletType::Normal));
}

}  // namespace
}  // namespace redoubt
