
#include "engine/draw/sprite_view.h"
#include "game/battle/effects/alpha_tween.h"
#include "game/battle/effects/ball_rotation.h"
#include "game/battle/effects/blasts.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using EffectTest = FieldTest;

TEST_F(EffectTest, EveryBlastLeavesAndMostAreHalvedInTheirFirstLifeOnly) {
  StartBattle(game);
  for (int i = 0; i <= static_cast<int>(Blast::CoinExpiry); ++i) {
    const auto kind = static_cast<Blast>(i);
    const bool halved = kind != Blast::Base && kind != Blast::Drum;
    for (const float scale : {halved ? 0.5F : 1, 1.0F}) {
      const Object& blast = *SpawnBlast(kind, {}, Director().mObstacleBG);
      game.Frames(2);
      EXPECT_EQ(blast.scale().x, scale) << blast.name();
      EXPECT_TRUE(game.RunUntil([&] { return !blast.active(); }, 2)) << blast.name();
    }
  }
}

TEST_F(EffectTest, ABlastThatARebuildTookPlaysWholeTheNextTime) {
  StartBattle(game);
  const Object* blast = SpawnBlast(Blast::Base, {}, Director().mObstacleBG);
  game.Run(0.7);
  NextStage();
  ASSERT_EQ(SpawnBlast(Blast::Base, {}, Director().mObstacleBG), blast);
  game.Run(0.7);
  EXPECT_TRUE(blast->active());
}

TEST_F(EffectTest, AFadeTakesHalfASecondAndEndsExactly) {
  Object& object = Object::Create("Tank");
  const auto& view = object.Add<SpriteView>();
  auto& fade = object.Add<AlphaTween>();
  for (const bool out : {true, false}) {
    fade.Reset(out);
    game.Frames(6);
    EXPECT_NEAR(view.color.a, out ? 0.8 : 0.2, 0.001);
    game.Run(0.5);
    EXPECT_EQ(view.color.a, out ? 0 : 1);
  }
}

TEST_F(EffectTest, ABallCirclesClockwiseOnScreenAlsoUnderAMirroredParent) {
  for (const float turn : {0.0F, 180.0F}) {
    Object& parent = Object::Create("Tank");
    parent.SetRotation({0, turn, 0});
    Object& ball = Object::Create("Ball", &parent);
    ball.SetPosition({0, 100});
    ball.Add<BallRotaion>();
    game.Frames(15);
    EXPECT_LT(Distance(ball.worldPosition().xy(), {100, 0}), 0.1F) << turn;
  }
}

}  // namespace
}  // namespace redoubt
