/*
 * Checks the size, lifetime, reuse and light of pooled blasts, then steps a fade and a circling
 * ball on bare objects. A blast's object is not the one that carries its picture: that body is
 * reached through BlastControl. A plain frame lasts a sixtieth of a second, so a counted run of
 * frames can be compared with an exact fraction of a motion.
 */
#include "engine/draw/sprite_view.h"
#include "game/battle/effects/alpha_tween.h"
#include "game/battle/effects/ball_rotation.h"
#include "game/battle/effects/blast_control.h"
#include "game/battle/effects/blasts.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using EffectTest = FieldTest;

// What a player sees of an effect: the box of its body's picture on the field.
Vec2 ShownSize(const Object& blast) {
  const Object& body = *blast.Require<BlastControl>().mSprite;
  return body.toWorld().Apply(body.Require<SpriteView>().Bounds()).Bounds().size();
}

TEST_F(EffectTest, EveryBlastLeavesAndShowsAtTheSizeOfItsPictureInEveryLife) {
  StartBattle(game);
  for (int i = 0; i <= static_cast<int>(Blast::CoinExpiry); ++i) {
    const Object* first = nullptr;
    // The second life must come back as the very object of the first, so a scale left over from
    // that life would show here.
    for (int life = 1; life <= 2; ++life) {
      const Object& blast = *SpawnBlast(static_cast<Blast>(i), {}, Director().mObstacleBG);
      SCOPED_TRACE(blast.name() + " in life " + std::to_string(life));
      if (first == nullptr) first = &blast;
      ASSERT_EQ(&blast, first);
      game.Frames(2);
      // These bounds are local to the body, so equal sizes mean that the body is shown at a scale
      // of 1.
      const Vec2 drawn =
          blast.Require<BlastControl>().mSprite->Require<SpriteView>().Bounds().size();
      EXPECT_EQ(ShownSize(blast).x, drawn.x);
      EXPECT_EQ(ShownSize(blast).y, drawn.y);
      EXPECT_TRUE(game.RunUntil([&] { return !blast.active(); }, 2));
    }
  }
}

TEST_F(EffectTest, ABlastThatARebuildTookPlaysWholeTheNextTime) {
  StartBattle(game);
  const Object* blast = SpawnBlast(Blast::Base, {}, Director().mObstacleBG);
  game.Run(0.7);
  NextStage();
  ASSERT_EQ(SpawnBlast(Blast::Base, {}, Director().mObstacleBG), blast);
  // With the first life's 0.7 seconds carried over, the blast would now be at 1.4.
  game.Run(0.7);
  EXPECT_TRUE(blast->active());
}

// The light of a blast, scaled beyond its picture, adds to the field under it: it brightens the
// ground around the fireball and darkens nothing.
TEST_F(EffectTest, TheLightOfABlastAddsToWhatLiesUnderIt) {
  StartBattle(game);
  Object& blast = *SpawnBlast(Blast::Base, {}, Director().mObstacleBG);
  game.Frame();
  Object& light = *blast.Find("Ground/Glow");
  ASSERT_TRUE(light.activeInScene());
  const std::vector<uint32_t> lit = Picture();
  // No frame runs between the two pictures, so the glow is all that differs.
  light.SetActive(false);
  const std::vector<uint32_t> unlit = Picture();

  int brighter = 0;
  for (size_t i = 0; i < lit.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      const uint32_t with = (lit[i] >> shift) & 0xFF;
      const uint32_t without = (unlit[i] >> shift) & 0xFF;
      ASSERT_GE(with, without) << "pixel " << i << ", channel at bit " << shift;
      brighter += with > without + 8;
    }
  }
  EXPECT_GT(brighter, 1000);
}

TEST_F(EffectTest, AFadeTakesHalfASecondAndEndsExactly) {
  Object& object = Object::Create("Tank");
  const auto& view = object.Add<SpriteView>();
  auto& fade = object.Add<AlphaTween>();
  for (const bool out : {true, false}) {
    fade.Reset(out);
    game.Frames(6);
    // Six frames are 0.1 seconds, a fifth of the fade: 1 - 0.2 on the way out, 0.2 on the way in.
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
    // Fifteen frames make a quarter turn, from the top to the right. Under the turned parent, an
    // uncorrected circle would end at -100.
    EXPECT_LT(Distance(ball.worldPosition().xy(), {100, 0}), 0.1F) << turn;
  }
}

}  // namespace
}  // namespace redoubt
