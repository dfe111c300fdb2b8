/*
 * Drives the stage panel and its relatives through a simulated menu: taps and drags go in by
 * frames, and the tests read back which stages are open, which is highlighted and where panels
 * come to rest. Stage tests set progress with Unlock before opening the menu, then tap through to
 * the battle and check the player's state. The scrolling tests hold a finger down, look at the
 * position mid-drag, and look again after letting go.
 */
#include "engine/content/resources.h"
#include "engine/system/screen.h"
#include "game/ui/menu/chapter_overview.h"
#include "game/ui/menu/drag_scroll.h"
#include "game/ui/menu/stage_cell.h"
#include "game/ui/menu_test.h"

namespace redoubt {
namespace {

class StagePanel : public MenuTest {
 protected:
  static int OpenStages() {
    return static_cast<int>(
        std::ranges::count(Driver::All<StageItem>(), true, &StageItem::canChoose));
  }

  static std::string Highlighted() {
    return Driver::IsShown("NextStage") ? Driver::Get("NextStage").parent()->name() : "none";
  }

  // Moves the finger by screen pixels from the middle of the view.
  void DragTo(Vec2 pixels) {
    // One unit of the view is measured in screen pixels and divided out, because the simulated
    // finger moves in view units.
    game.Move(pixels / (Screen::FromView({1, 0}).x - Screen::FromView({}).x));
    game.Frame();
  }
};

TEST_F(StagePanel, OpensAtTheNextStageOfEachDifficulty) {
  Unlock(47);
  OpenMenu();
  Tap("StartBtn");
  const auto in_sight = [](std::string_view cell) {
    const Object& list = Driver::Get("StagePanel/Window/List");
    return list.box().Contains(Driver::PointOf(Driver::Get(cell)) - Driver::PointOf(list));
  };
  // The 47 finished stages stay open and the next one joins them.
  EXPECT_EQ(OpenStages(), 48);
  EXPECT_EQ(Highlighted(), "Stage48");
  EXPECT_TRUE(in_sight("Stage48"));
  EXPECT_FALSE(in_sight("Stage1"));

  Tap("HardTab");
  EXPECT_EQ(OpenStages(), 1);
  EXPECT_EQ(Highlighted(), "Stage1");
  Tap("Stage2");
  EXPECT_FALSE(ReachesBattle());
  Tap("Stage1");
  ASSERT_TRUE(ReachesBattle());
  EXPECT_EQ(player().gameMode, GameMode::Hard);
  EXPECT_FALSE(player().IsArcade());
}

TEST_F(StagePanel, FollowsTheStartScreensChapterEachTimeItOpens) {
  Unlock(52);
  OpenMenu();
  Tap("StartBtn");
  // All 50 stages of the first chapter are open, and the next one, 53, lies in the second, so
  // nothing is highlighted here.
  EXPECT_EQ(OpenStages(), 50);
  EXPECT_EQ(Highlighted(), "none");

  for (const char* button : {"StagePanel/Window/Close", "NextChapter", "StartBtn"}) Tap(button);
  EXPECT_EQ(OpenStages(), 3);
  EXPECT_EQ(Highlighted(), "Stage3");
  EXPECT_EQ(TextOf("Stage3/Number"), "3");
  Tap("Stage3");
  // Both are counted from zero: 1 * 50 + 2 + 1 is stage 53.
  EXPECT_EQ(player().Barrier, 1);
  EXPECT_EQ(player().NowLayer, 2);
}

TEST_F(StagePanel, TheChapterOverviewSnapsToTheNearerChapter) {
  OpenMenu();
  Object& panel =
      Instantiate(*Resources::LoadTemplate("Prefabs/Menu/ChapterOverview"), &Driver::Get("Canvas"));
  BarrierScene& overview = panel.Require<BarrierScene>();
  game.Run(kPopSeconds);
  // The cases share one panel, so the third drag starts from chapter 1, where the second ended.
  // The turning point lies between -40 and -50.
  for (const auto& [drag, reached, chapter] :
       {std::tuple{-267.F, -40.F, 0}, {-277, -50, 1}, {-200, -323, 1}}) {
    game.Press({0, 200});
    game.Frame();
    DragTo({drag, 0});
    EXPECT_NEAR(overview.mBarrier->position().x, reached, 0.1);
    game.Release();
    game.Frames(2);
    EXPECT_EQ(overview.mBarrierNum, chapter);
    EXPECT_EQ(overview.mBarrierImage2->scale().x, chapter == 1 ? 1 : 0.5F);
  }
  Tap("Confirm");
  EXPECT_FALSE(panel.active());
}

TEST_F(StagePanel, ADraggedPanelGivesALittleBeyondItsLimitAndSnapsBack) {
  OpenMenu();
  Object& panel = Object::Create("Panel");
  panel.SetSize({1000, 4000});  // Longer than the screen.
  panel.SetPosition({0, -1000});
  BGMove& scroll = panel.Add<BGMove>();
  scroll.mAbilityBG = &panel;
  game.Press({});
  game.Frame();
  scroll.Down();
  for (const float y : {-70.F, -70.F, -170.F}) {
    game.Move({0, y});  // In the units of the panel, which keeps to the finger.
    game.Frame();
  }
  // Past the limit of -1063 the last 100 units count for a quarter: -1063 - 100 / 4 = -1088.
  EXPECT_NEAR(panel.position().y, -1088, 0.1);
  scroll.Up();
  EXPECT_EQ(panel.position().y, -1063);
}

}  // namespace
}  // namespace redoubt
