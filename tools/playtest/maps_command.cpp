/*
 * Draws a range of maps into one PNG, each in a tile of its own. For every map RunMaps opens it in
 * a shared Driver, lets its enemies arrive under pause, centres the view, draws, and copies the
 * window's pixels into the sheet. The steps depend on that order, as the camera and widgets belong
 * to the battle just opened and the copy follows its Draw. Errors make the result false, yet the
 * sheet is still written.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/content/resources.h"
#include "engine/draw/camera.h"
#include "engine/widgets/text.h"
#include "game/battle/camera.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "platform/headless_platform.h"
#include "platform/sdl_handle.h"
#include "playtest/commands.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// In pixels. A window of 3:4 sees the whole field at once.
constexpr int kTileWidth = 360;
constexpr int kTileHeight = 480;
constexpr int kGap = 8;

// A boss layout is no stage, so it is shown as one that has a tank on every spawn cell.
void OpenMap(Driver& game, int map_id) {
  if (IsStage(map_id)) {
    StartStage(game, {.mapId = map_id, .waitForCover = false});
    return;
  }
  // A copy, so that the raised tank count does not stay in the shared configuration.
  MapConfig layout = ConfigManager::Instance().mapconfigs.at(map_id);
  layout.lightTankNum = static_cast<int>(layout.armyBorns.size());
  StartBattle(game, layout, {.waitForCover = false});
}

// Lets all the enemies arrive, frozen where they appear.
void MusterEnemies(Driver& game) {
  constexpr double kStep = 0.1;
  constexpr int kMostSteps = 1200;
  constexpr int kStepsAfterLastOrder = 35;  // The storm is the last to come.
  int steps_left = kStepsAfterLastOrder;
  // Only frames that end with bAllInit set use up steps_left, so 35 of them give 3.5 seconds at
  // 0.1 each. If it is never set, the loop still ends after 1200 frames.
  for (int step = 0; step < kMostSteps && steps_left > 0; ++step) {
    // Set before each frame, so that nothing in the previous one can leave the enemies free to
    // move.
    PlayerData::Instance().bPause = true;
    game.Frame(kStep);
    if (Director().bAllInit) --steps_left;
  }
}

// Centres the view, and shows the map's number in place of the controls.
void FrameField(int map_id) {
  constexpr Vec3 kBottomRight{740, -1130, 0};
  constexpr Vec2 kNumberBox{400, 260};
  Director().mMainCamera->SetPosition({0, 0, MainCamera::kDepth});
  Object& view = Camera::Main()->object();
  // This comes before the label is added, which as a child of the view would be hidden too.
  for (Object* widget : view.children()) widget->SetActive(false);
  Object& label = Instantiate(*Resources::LoadTemplate("Prefabs/Widgets/Label"), &view);
  label.SetPosition(kBottomRight);
  label.SetSize(kNumberBox);
  Text& number = label.Require<Text>();
  number.text = std::to_string(map_id);
  number.size = 170;
  number.outline = 16;
}

void CopyFrame(const HeadlessPlatform& platform, SDL_Surface& sheet, int left, int top) {
  for (int y = 0; y < kTileHeight; ++y) {
    // The pitch is in bytes and a pixel takes four of them, hence the division.
    uint32_t* row = static_cast<uint32_t*>(sheet.pixels) + (top + y) * sheet.pitch / 4 + left;
    for (int x = 0; x < kTileWidth; ++x) row[x] = platform.PixelAt(x, y);
  }
}

}  // namespace

bool RunMaps(Arguments& arguments) {
  const auto [first, last] = arguments.Pair("--maps", '-', {1, kLastMapId});
  const std::string path = arguments.Word("FILE.png");
  arguments.ExpectNoMore();
  // A reversed range is refused too, so count is at least 1 and across is never zero below.
  if (first < 1 || first > last || last > kLastMapId) {
    throw std::invalid_argument(Concat("--maps must lie within 1-", kLastMapId));
  }

  const int count = last - first + 1;
  // Up to 25 maps go five to a row, more go ten to a row. 7 maps give 5 across and (7 + 4) / 5 = 2
  // down; 30 give 10 across and 3 down.
  const int across = std::min(count, count > 25 ? 10 : 5);
  const int down = (count + across - 1) / across;
  const SdlHandle<SDL_Surface, SDL_FreeSurface> sheet(SDL_CreateRGBSurfaceWithFormat(
      0, across * (kTileWidth + kGap) + kGap, down * (kTileHeight + kGap) + kGap, 32,
      SDL_PIXELFORMAT_RGB888));
  if (!sheet) throw std::runtime_error(SDL_GetError());

  bool clean = true;
  Driver game({.window = {kTileWidth, kTileHeight}});
  game.Boot();
  for (int tile = 0; tile < count; ++tile) {
    const int map_id = first + tile;
    OpenMap(game, map_id);
    MusterEnemies(game);
    FrameField(map_id);
    game.Draw();
    // With 5 across, tile 6 is in column 1 of row 1, so its corner is at 8 + 368 = 376 and 8 + 488
    // = 496.
    CopyFrame(game.platform(), *sheet, kGap + tile % across * (kTileWidth + kGap),
              kGap + tile / across * (kTileHeight + kGap));
    for (const std::string& error : game.TakeErrors()) {
      std::fprintf(stderr, "map %d: %s\n", map_id, error.c_str());
      clean = false;
    }
  }
  if (IMG_SavePNG(sheet.get(), path.c_str()) != 0) throw std::runtime_error("can't write " + path);
  return clean;
}

}  // namespace redoubt
