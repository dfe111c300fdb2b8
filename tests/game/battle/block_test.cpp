/*
 * Checks what shots, hazards and rams do to blocks by hitting one block at a time and reading its
 * hit points, its look and what it leaves on the field. The fixture starts a battle before each
 * test; the table tests then place a sturdy block, hit it, measure the loss and remove it, so that
 * one cell serves row after row. Hazards take no part as live objects: their triggers come from
 * inactive template copies and go straight to the block. Blocks are pooled, so the later tests
 * also check that a brick handed out again carries nothing over from its former life.
 */
#include "battle_test.h"
#include "engine/contact/trigger.h"
#include "engine/content/resources.h"
#include "game/battle/short_lived.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/pickups/coin.h"

namespace redoubt {
namespace {

using Kind = ObstacleType;
using Ours = PlayerBulletType;
using Theirs = AmyBulletType;

constexpr Vec2 kCell{6, 12};
constexpr float kSturdy = 10;  // Hit points that no single shot uses up.
// A shot that breaks a block outright brings mHp to 0 whatever its damage, so the measured loss is
// 10 - 0, all that Place gave it.
constexpr float kBroken = kSturdy;

class BlockTest : public BattleTest {
 protected:
  void SetUp() override { StartBattle(game); }

  // Kinds other than stone and iron, such as MineBrick, BaseWall and PropBox, borrow the Brick1
  // template and differ by the kind passed on. The hit points are set after placing, which
  // replaces the template's own.
  static ObstaclesData& Place(Kind kind) {
    const char* name = kind == Kind::Stone ? "Stone1" : kind == Kind::Iron ? "Iron1" : "Brick1";
    ObstaclesData& block = PlaceBlock(name, kCell, kind);
    block.mHp = kSturdy;
    return block;
  }

  // What a hit took from a block of that kind.
  template <class Hit>
  static float Loss(Kind kind, Hit hit) {
    ObstaclesData& block = Place(kind);
    hit(block);
    // Taken before the block is removed, while mHp still shows the hit: a Weak shot on stone
    // leaves 9.5, which gives 0.5. Removing the block then frees the cell for the next call.
    const float loss = kSturdy - block.mHp;
    block.DestoryOb();
    return loss;
  }

  // The trigger with a tag in a template, made where nothing runs.
  static Trigger& TriggerOf(const std::string& path, Tag tag) {
    Object& shelf = Object::Create("Shelf");
    // Must come before the copy is made: under an inactive parent the copy is never active in the
    // scene, so the hazard cannot start to act on the battle.
    shelf.SetActive(false);
    std::vector<Object*> open{&Instantiate(*Resources::LoadTemplate("Prefabs/" + path), &shelf)};
    // Searches breadth first, with the list growing while it is walked, hence an index rather than
    // an iterator, which an insert could invalidate. If no object has the tag, at() throws instead
    // of reading past the end.
    for (size_t i = 0; open.at(i)->tag() != tag; ++i) {
      const auto& children = open[i]->children();
      open.insert(open.end(), children.begin(), children.end());
    }
    // Finds the object at which the loop stopped, since both take the first match in the list.
    return (*std::ranges::find(open, tag, &Object::tag))->Require<Trigger>();
  }

  // Adds up what the coins are worth, not how many there are, so the tests compare it with
  // multiples of mAddMoney.
  static int CoinsOnField() {
    int value = 0;
    for (const CoinMove* coin : Driver::All<CoinMove>()) value += coin->mAddMoney;
    return value;
  }
};

TEST_F(BlockTest, ShotsTakeWhatTheirKindAndDamageAllow) {
  // Many rows use a damage that differs from the loss, to show which rule applies: a Weak shot of
  // 3 takes 0.5 from a brick but the full 3 from iron, and a Normal one takes just 1 from a
  // MineBrick.
  const struct {
    Kind kind;
    Ours type;
    float damage, loss;
  } ours[] = {
      {Kind::Brick, Ours::Normal, 3, 3},     {Kind::Brick, Ours::Weak, 3, 0.5},
      {Kind::Brick, Ours::Piercing, 3, 0},   {Kind::Stone, Ours::Normal, 1, 0},
      {Kind::Stone, Ours::Allied, 2, 2},     {Kind::Stone, Ours::Weak, 1, 0.5},
      {Kind::Iron, Ours::Normal, 2, 0},      {Kind::Iron, Ours::Weak, 3, 3},
      {Kind::MineBrick, Ours::Normal, 3, 1}, {Kind::BaseWall, Ours::Fragment, 3, 1},
      {Kind::BaseWall, Ours::Allied, 3, 0},  {Kind::BaseWall, Ours::Weak, 3, 0},
  };
  for (const auto& row : ours) {
    const auto hit = [&](auto& block) { Shoot(block.object(), row.type, row.damage); };
    // The pointer difference is the row's index, which names the failing row in the message.
    EXPECT_EQ(Loss(row.kind, hit), row.loss) << "our shot " << &row - ours;
  }

  // Here the type matters more than the damage: BreakBrick with 1 uses up a whole brick, while
  // Normal with 3 takes one point. Against a BaseWall, Normal takes 2 for 2 but nothing for 0.5.
  const struct {
    Kind kind;
    Theirs type;
    float damage, loss;
  } theirs[] = {
      {Kind::Brick, Theirs::Normal, 3, 1},     {Kind::Brick, Theirs::BreakBrick, 1, kBroken},
      {Kind::Stone, Theirs::BreakBrick, 9, 0}, {Kind::Stone, Theirs::BreakStone, 1, kBroken},
      {Kind::Iron, Theirs::BreakStone, 9, 0},  {Kind::BaseWall, Theirs::BreakBrick, 3, 0},
      {Kind::BaseWall, Theirs::Normal, 2, 2},  {Kind::BaseWall, Theirs::Normal, 0.5, 0},
  };
  for (const auto& row : theirs) {
    const auto hit = [&](auto& block) { Shoot(block.object(), row.type, row.damage); };
    EXPECT_EQ(Loss(row.kind, hit), row.loss) << "their shot " << &row - theirs;
  }

  // Comes last because the flag stays on for the rest of the test and would apply to the rows
  // above too.
  PlayerRecord().bAutoFire = true;
  EXPECT_EQ(Loss(Kind::BaseWall, [&](auto& wall) { Shoot(wall.object(), Ours::Normal); }), 0);
}

TEST_F(BlockTest, HazardsBreakTheKindsThatTheyCan) {
  // Each list keeps the order in which the loop below tries the kinds, as the vectors are compared
  // element by element. PropBox is tried as well and stands in no list, so no hazard may harm it.
  const struct {
    const char* path;
    Tag tag;
    std::vector<Kind> breaks;
  } hazards[] = {
      {"UI/Obstacles/ElectroTornado", Tag::ElectroTornado, {Kind::Brick, Kind::MineBrick}},
      {"Mine/MineFlameMid", Tag::MineFlame, {Kind::Brick, Kind::MineBrick}},
      {"Boss/Boss1", Tag::Boss, {Kind::Brick, Kind::Stone, Kind::Iron, Kind::MineBrick}},
      {"AmyTanks/CiBallHeavyTank", Tag::CiBall, {Kind::Brick, Kind::Stone, Kind::Iron}},
  };
  for (const auto& hazard : hazards) {
    Trigger& trigger = TriggerOf(hazard.path, hazard.tag);
    std::vector<Kind> broken;
    for (Kind kind : {Kind::Brick, Kind::Stone, Kind::Iron, Kind::MineBrick, Kind::PropBox}) {
      if (Loss(kind, [&](auto& block) { block.BeAtt(trigger); }) > 0) broken.push_back(kind);
    }
    EXPECT_EQ(broken, hazard.breaks) << hazard.path;
  }
}

TEST_F(BlockTest, ABrickCracksAtHalfThenCrumblesAndReleasesItsItem) {
  ObstaclesData& brick = PlaceBlock("Brick1", kCell);
  brick.mItem = 3;
  const float half = brick.mMaxHp / 2;
  // Exactly half is taken, so the crack must show at half and not just below it; the second hit
  // then uses up the rest.
  Shoot(brick.object(), Ours::Normal, half);
  EXPECT_TRUE(brick.mBreak->active());
  EXPECT_FALSE(brick.mNormal->active());

  Shoot(brick.object(), Ours::Normal, half);
  EXPECT_FALSE(brick.object().active());
  // A brick that was hidden but still held by the collision world would go on blocking the cell
  // unseen.
  EXPECT_FALSE(World().HoldsFixed(brick.object()));
  ASSERT_EQ(Made("Item3").size(), 1);
  EXPECT_EQ(Made("Item3")[0]->position().xy(), grid::PointOf(kCell).xy());
  EXPECT_EQ(Driver::All<Debris>().size(), 1);
  game.Run(2);
  EXPECT_TRUE(Driver::All<Debris>().empty());
}

TEST_F(BlockTest, AfterTheWinOnlyMineAndAbilityBricksLeaveAnything) {
  ObstaclesData& brick = PlaceBlock("Brick1", kCell);
  ObstaclesData& mine_brick = PlaceBlock("MineBrick", {2, 12}, Kind::MineBrick);
  ObstaclesData& ability_brick = PlaceBlock("AbilityBrick", {10, 12}, Kind::AbilityBrick);
  ASSERT_TRUE(WinStage(game));
  brick.mItem = 3;
  // Blocks notice in their own update that no hit points are left, so one frame is enough and no
  // shot is needed.
  brick.mHp = mine_brick.mHp = ability_brick.mHp = 0;
  game.Frame();
  EXPECT_TRUE(Driver::All<Debris>().empty());
  EXPECT_EQ(Made("MineSprite").size(), 1);
  EXPECT_EQ(Driver::All<AbilityParent>().size(), 2);
}

TEST_F(BlockTest, ACoinBrickPaysForEachHitAndComesBackAsANewBrick) {
  ObstaclesData& brick = PlaceBlock("Brick1", kCell, Kind::CoinBrick);
  brick.mHitTime = 2;
  // Damage does not count for this kind: a shot of 5 uses up one of the two hits and pays once.
  Shoot(brick.object(), Ours::Normal, 5);
  EXPECT_GT(brick.object().scale().x, 1);
  Shoot(brick.object(), Ours::Normal, 5);
  EXPECT_FALSE(brick.object().active());
  EXPECT_EQ(CoinsOnField(), 2 * brick.mAddMoney);

  // The pool must hand back the same instance, or the checks of its scale and remaining hits would
  // say nothing about reuse.
  ASSERT_EQ(&PlaceBlock("Brick1", kCell, Kind::CoinBrick), &brick);
  game.Frames(2);
  ASSERT_TRUE(brick.object().active());
  EXPECT_EQ(brick.object().scale(), kUnitScale);

  // Read before the shot, which uses the hits up.
  const int hits = brick.mHitTime;
  Shoot(brick.object(), Theirs::BreakBrick);
  // The coins of the first life, worth 2, still lie on the field. A BreakBrick shot pays six for
  // each hit left, so with 3 hits left the total would be 2 + 18 = 20 times mAddMoney.
  EXPECT_EQ(CoinsOnField(), (2 + 6 * hits) * brick.mAddMoney);
}

TEST_F(BlockTest, AFireBulletSplitsSidewaysInFrontOfABlock) {
  const Object& iron = Place(Kind::Iron).object();
  Shoot(iron, Ours::Fire, 2);
  const std::vector<Object*> fragments = Made("FireBullet");
  ASSERT_EQ(fragments.size(), 2);
  EXPECT_LT(fragments[0]->position().x, iron.position().x);
  EXPECT_GT(fragments[1]->position().x, iron.position().x);
  for (const Object* fragment : fragments) {
    // The shot was launched upwards, so in front of the block means 100 below its centre.
    EXPECT_EQ(fragment->position().y, iron.position().y - 100);
    EXPECT_EQ(fragment->Require<PlayerBulletData>().mType, Ours::Fragment);
    EXPECT_EQ(fragment->Require<PlayerBulletData>().mDamage, 2);
  }
}

TEST_F(BlockTest, ARamDoesNotReachIntoTheNextLifeOfItsBrick) {
  ObstaclesData& brick = PlaceBlock("Brick1", kCell);
  // The ram runs under the director, not the brick, so it goes on after the brick has returned to
  // the pool.
  Director().Start(brick.BePlayerAtt(0.5F));
  brick.MyDestory();
  ASSERT_EQ(&PlaceBlock("Brick1", {2, 12}), &brick);
  // Runs well past the 0.5 given to the ram. If the ram still acted on its brick, it would now
  // break the one standing in the new cell.
  game.Run(1);
  EXPECT_TRUE(brick.object().active());
}

}  // namespace
}  // namespace redoubt
