// The components that no shipped template carries, each in a template of its own.

#include "engine/widgets/image.h"
#include "game/player/pickups/ability_parent.h"
#include "support/field_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

class SparePartsTest : public FieldTest {
 protected:
  void SetUp() override { StartBattle(game); }
};

TEST_F(SparePartsTest, ASimplePickUpPopsThenOnlyMakesItsSoundAndIsDestroyed) {
  constexpr const char* kTimed = R"({"mSprite1": "Icon", "mSprite2": "Halo"})";
  struct Row {
    const char* component;
    const char* fields;
    // All rows share one tank, so the only row expecting 9 comes last and the earlier ones read a
    // clock that no barrage has set.
    float barrageClock = 0;  // Of the tank that has touched it.
  };
  const Row rows[] = {
      {"DestructionAbility", kTimed}, {"FireBulletAbility", kTimed}, {"MissileAbility", kTimed},
      {"PassAbility", kTimed},        {"ShieldAbility", kTimed},     {"ThroughAbility", kTimed},
      {"InfiniteFireAbility", "{}"},  {"RebornAbility", "{}"},       {"SuperBoomAbility", "{}"},
      {"BarrageAbility", kTimed, 9},
  };
  int taken = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    // For RebornAbility this gives {"extends": "Items/Tile", "components": {"BattleItemData": {},
    // "RebornAbility": {}}}. The Ref turns empty once the object is destroyed, which is how the
    // loop notices the end.
    const Ref<Object> pick_up = &SpawnJson(
        game, Concat(R"({"extends": "Items/Tile", "components": {"BattleItemData": {}, ")",
                     row.component, "\": ", row.fields, "}}"));
    // The tank is moved again at each poll because the pick-up may still be travelling, and it
    // must be touched at the first moment it can be taken.
    const auto stand_on_it_until_gone = [&] {
      if (pick_up) PlayerMover().PlaceAt(pick_up->position());
      return !pick_up;
    };
    // With the tank on it throughout, the pick-up has to last 1.9 s and be gone by 2.1 s.
    EXPECT_FALSE(game.RunUntil(stand_on_it_until_gone, 1.9));
    EXPECT_TRUE(game.RunUntil(stand_on_it_until_gone, 0.2));
    EXPECT_EQ(game.TimesPlayed("吃到道具"), ++taken);
    EXPECT_EQ(PlayerMover().mBarrageTime, row.barrageClock);
  }
  // Ten components have been collected by now, yet none of these effects may be switched on.
  const MainTankAData& tank = PlayerRecord();
  EXPECT_FALSE(tank.bDanMu || tank.bFireBullte || tank.IsWudi());
}

TEST_F(SparePartsTest, ATestSceneLaysOutFourItemsThatDoNothingWithoutATank) {
  SpawnJson(game, R"({
    "components": {"TestItem": {"items": ["Items/Item2"], "positionNodes": ["A", "B", "C", "D"]}},
    "children": {"A": {"position": [-400, 0]}, "B": {"position": [400, 0]},
                 "C": {"position": [-400, 700]}, "D": {"position": [400, 700]}}})");
  const std::vector<AbilityParent*> items = Driver::All<AbilityParent>();
  // One listed item fills all four nodes, in node order, so the last one lies at D.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items.back()->object().position(), Vec3(400, 700));
  game.Run(2.1);
  PlayerMover().PlaceAt(items.back()->object().position());
  game.Frames(3);
  // Touching the item at D removes it and leaves the other three, and the tank keeps its level.
  EXPECT_EQ(Count("Item2"), 3);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level0);
}

TEST_F(SparePartsTest, ASlidingImageShowsOnItsWayDownAndTheLastOneEndsHigherUp) {
  for (const auto& [is_last, end] : {std::pair("true", -213.6F), {"false", -433.6F}}) {
    const Ref<Object> image =
        &SpawnJson(game, Concat(R"({"components": {"Image": {"sprite": "Items/mine"},)",
                                R"("ImageMove": {"mPosY": 1005, "mIsLast": )", is_last, "}}}"));
    float lowest = 0;
    // One frame lets the component run before its transparency is checked.
    game.Frame();
    ASSERT_TRUE(game.RunUntil([&] {
      if (!image) return true;
      lowest = image->position().y;
      EXPECT_EQ(image->Require<Image>().color.a, lowest < 800 ? 1 : 0) << lowest;
      return false;
    }));
    // The height is read only while the image exists, so the last reading lies just above the end:
    // for -213.6 it must fall between -213.6 and -199.6.
    EXPECT_GT(lowest, end);
    EXPECT_LT(lowest, end + 14) << "one frame short of its end";
  }
}

}  // namespace
}  // namespace redoubt
