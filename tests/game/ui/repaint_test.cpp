#include <gmock/gmock.h>

#include "engine/system/time.h"
#include "game/ui/menu_test.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Frames are painted only where they differ from the one before, which a player must never see.
class Repainting : public MenuTest {
 protected:
  std::vector<uint32_t> Picture() {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < 540 * 960; ++i) pixels.push_back(game.platform().PixelAt(i % 540, i / 540));
    return pixels;
  }

  // Runs the frames, and expects each picture to be the one that painting it whole gives.
  void ExpectWholePictures(int frames) {
    int repainted = 0;
    for (int frame = 0; frame < frames; ++frame) {
      game.Frame();
      for (const RowSpan& span : game.platform().PaintedRows()) repainted += span.bottom - span.top;
      const std::vector<uint32_t> painted = Picture();
      game.platform().PaintWholeNextFrame();
      game.Draw();
      ASSERT_EQ(painted, Picture()) << "frame " << frame;
    }
    EXPECT_GT(repainted, 0);
  }

  HeadlessPlatform& platform() { return game.platform(); }
};

TEST_F(Repainting, TheStartScreenAndABattleLookAsIfPaintedWhole) {
  OpenMenu();
  platform().DrawEveryFrame();
  ExpectWholePictures(100);  // The island's tank fires, and its shell bursts.

  StartStage(game, {.mapId = 42});
  game.KeyDown(Key::Left);
  ExpectWholePictures(60);
  game.KeyUp(Key::Left);
  game.KeyDown(Key::Up);
  game.KeyDown(Key::Space);
  ExpectWholePictures(60);
}

TEST_F(Repainting, APausedBattleRepaintsNothing) {
  StartStage(game, {.mapId = 42});
  platform().DrawEveryFrame();
  game.Tap("PauseBtn");
  game.Run(1);
  ASSERT_EQ(Time::Scale(), 0);
  const std::vector<uint32_t> paused = Picture();
  for (int frame = 0; frame < 30; ++frame) {
    game.Frame();
    ASSERT_THAT(platform().PaintedRows(), testing::IsEmpty()) << "frame " << frame;
  }
  EXPECT_EQ(Picture(), paused);
}

}  // namespace
}  // namespace redoubt
