/*
 * Checks how SpawnPooled, ReturnToPool and UnSpawnAll reuse objects, with templates added as files
 * to the headless platform. Comparing pointers tells a reused instance from a new one, and a Ref
 * that turns false shows that its object is gone.
 */
#include <gmock/gmock.h>

#include "game/framework/object_manager.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class PoolsTest : public GameTest {
 protected:
  PoolsTest() {
    game.platform().AddFile("Prefabs/Test/Crate.json", "{}");
    game.platform().AddFile("Prefabs/Test/Homing.json", R"({"components": {"QV_Destory": {}}})");
    // Spawn positions are relative to the parent: with the shelf at x = 50, a crate asked for at
    // {1, 2} stands at {51, 2} in the world.
    game.platform().AddFile("Scenes/Yard.json",
                            R"({"children": {"Shelf": {"position": [50, 0]}}})");
    game.Open("Yard");
  }

  static Object* Crate(Vec3 at = {}) {
    return SpawnPooled("Test/Crate", at, &Driver::Get("Shelf"));
  }
};

TEST_F(PoolsTest, HandsOutTheFirstFreeInstanceHoweverItWasFreed) {
  Object* first = Crate();
  Object* second = Crate();
  Object* third = Crate();
  EXPECT_EQ(first->name(), "Crate(Clone)");
  // One crate is freed by a return and another merely by switching it off. The second is handed
  // out before the third although it was freed later, so the order of creation decides.
  ReturnToPool(*third);
  second->SetAngle(90);
  second->SetScale({3, 3, 3});
  second->SetActive(false);

  EXPECT_EQ(Crate({1, 2}), second);
  EXPECT_TRUE(second->activeInScene());
  EXPECT_EQ(second->worldPosition(), Vec3(51, 2));
  // Reuse resets the scale but leaves the rotation, so a caller that needs an upright object must
  // set the angle itself.
  EXPECT_EQ(second->scale(), kUnitScale);
  EXPECT_NEAR(second->rotation().z, 90, 0.01);
  EXPECT_EQ(Crate(), third);
  EXPECT_THAT(Crate(), testing::Not(testing::AnyOf(first, second, third)));

  QV_ObjectManager::Instance().UnSpawnAll();
  EXPECT_FALSE(third->active());
  EXPECT_EQ(Crate(), first);
}

TEST_F(PoolsTest, APoolKeepsTheTemplateOfItsFirstSpawn) {
  Crate();
  // The second name picks the pool. That pool was created from Test/Crate, so the different path
  // given here has no effect.
  EXPECT_EQ(SpawnPooled("Test/Homing", "Crate", {}, nullptr)->name(), "Crate(Clone)");
}

TEST_F(PoolsTest, StrangersAreDestroyedAndDestroyedInstancesNeverReturn) {
  const Ref<Object> stranger = &Object::Create("Stranger");
  const Ref<Object> lost = Crate();
  ReturnToPool(*stranger);
  lost->Destroy();
  // The destroyed crate was the pool's sole instance, and a new one must replace it even before
  // the frame ends.
  EXPECT_FALSE(Crate()->destroyed());
  game.Frame();
  EXPECT_FALSE(stranger);
  QV_ObjectManager::Instance().UnSpawnAll();
  EXPECT_TRUE(Crate()->activeInScene());
}

TEST_F(PoolsTest, AnObjectThatReturnsItselfDoesNotRecurse) {
  const Ref<Object> homing = SpawnPooled("Test/Homing", {}, nullptr);
  ReturnToPool(*homing);
  QV_ObjectManager::Instance().UnSpawnAll();
  game.Frame();
  EXPECT_EQ(SpawnPooled("Test/Homing", {}, nullptr), homing);
}

TEST_F(PoolsTest, APathWithoutATemplateIsLogged) {
  EXPECT_EQ(SpawnPooled("Test/Nothing", {}, nullptr), nullptr);
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test/Nothing")));
}

TEST_F(PoolsTest, EachSceneHasItsOwnManager) {
  const Ref<QV_ObjectManager> old_manager = &QV_ObjectManager::Instance();
  const Ref<Object> old_crate = Crate();
  game.Open("Yard");
  EXPECT_FALSE(old_manager);
  EXPECT_FALSE(old_crate);
  EXPECT_EQ(QV_ObjectManager::Instance().object().name(), "QV_ObjectManager");
}

}  // namespace
}  // namespace redoubt
