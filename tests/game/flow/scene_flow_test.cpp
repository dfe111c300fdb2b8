/*
 * Takes the game through its scenes on the headless platform and checks what each change leads to:
 * when the logo gives way, which start scene is chosen, and what is left after many changes. The
 * tests set the window size, preferences and scene files before game.Open. Time is simulated, so
 * they run it for a set span or until Scenes::ActiveName matches.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "game/framework/audio_manager.h"
#include "game/services/ads.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class SceneFlowTest : public GameTest {
 protected:
  // Runs a routine of the loader on an object that goes with the scene, as the game's callers do.
  static void Run(Routine routine) {
    Object::Create("Caller").Add<Component>().Start(std::move(routine));
  }
  // The seconds are a limit, not a fixed wait: the run stops as soon as the scene is active. An
  // expected false therefore uses up the whole span.
  bool Reaches(std::string_view scene, double seconds = 0.5) {
    return game.RunUntil([scene] { return Scenes::ActiveName() == scene; }, seconds);
  }
  static MyLoadScene& loader() { return MyLoadScene::Instance(); }
};

TEST_F(SceneFlowTest, TheLogoPlaysItsJingleAndLeadsToTheMenu) {
  game.Open();
  EXPECT_FALSE(PlayerData::Instance().isTest);
  EXPECT_FALSE(PlayerData::Instance().isGm);
  game.Run(0.7);
  // The two runs bracket the jingle: silent at 0.7 s, played once by 1.9 s, with the logo still up
  // at that point.
  EXPECT_EQ(game.TimesPlayed("logo"), 0);
  game.Run(1.2);
  EXPECT_EQ(game.TimesPlayed("logo"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "LogoScene");
  EXPECT_TRUE(Reaches("StartScene1"));
  game.Frame();
  EXPECT_EQ(game.platform().loopingSound(), "Audio/主界面背景音乐");
}

TEST_F(SceneFlowTest, AWideScreenGetsTheWideLayout) {
  game.platform().Resize({700, 1000});
  game.Open();
  EXPECT_TRUE(Reaches("StartScene3", 2.5));
}

TEST_F(SceneFlowTest, AGuideStateOfZeroLeadsToTheGuide) {
  Preferences::SetInt("GuildState", 0);
  game.Open();
  EXPECT_TRUE(Reaches("GuildScene", 2.5));
}

TEST_F(SceneFlowTest, ASceneThatWasNeverPreloadedIsLoadedAfterTheWait) {
  game.platform().AddFile("Scenes/Empty.json", "{}");
  game.Open("Empty");
  Run(loader().LoadStartScene(2));
  // The wait is 2 s, so nothing may happen by 1.9 s; the next call's default 0.5 s covers the
  // remaining 0.1 s and the load.
  EXPECT_FALSE(Reaches("StartScene1", 1.9));
  EXPECT_TRUE(Reaches("StartScene1"));
}

TEST_F(SceneFlowTest, ServicesDoNotPileUpOverManySceneChanges) {
  for (const char* scene : {"Scenes/StartScene1.json", "Scenes/GameSceneNew.json"}) {
    // Both scenes bring their own Services child, so the opening and the 200 changes below could
    // leave a copy behind at each step.
    game.platform().AddFile(scene, R"({"components": {"StartScene": {}},
                                       "children": {"Services": {"extends": "Services"}}})");
  }
  game.Open("StartScene1");
  const Ads* first_ads = Ads::instance();
  size_t objects = 0;
  for (int round = 0; round < 100; ++round) {
    Run(loader().LoadGameScene());
    ASSERT_TRUE(Reaches("GameSceneNew"));
    Run(loader().LoadStartScene());
    ASSERT_TRUE(Reaches("StartScene1"));
    game.Frame();
    // The baseline is taken after one full round, so objects that the first visit to either scene
    // creates for good do not count as growth.
    if (round == 0) objects = game.ShownObjects().size();
  }
  EXPECT_EQ(game.ShownObjects().size(), objects);
  EXPECT_EQ(game.All<QV_AudioManager>().size(), 1U);
  EXPECT_EQ(game.platform().loopingSound(), "Audio/主界面背景音乐");
  EXPECT_EQ(Ads::instance(), first_ads);
  EXPECT_EQ(game.platform().videos().loadsAsked(), 1);
  EXPECT_THAT(game.platform().analyticsLog(), testing::Contains("start App Store").Times(1));
}

}  // namespace
}  // namespace redoubt
