// The two fields that have no map: the box stage and the tutorial.

#include "game/battle/director.h"

namespace redoubt {
namespace {

constexpr Vec2 kCameraStart{0, -530.5F};
constexpr Vec3 kPlayerStart{-440, -1100};
constexpr Vec3 kBasePoint{0, -1099.5F};
constexpr Vec3 kPropBoxPoint{0, 250};
constexpr Vec3 kTutorialTurretPoint{-850, 600};
// Shared by the tank orders and by the wait that follows them, so that both run equally long.
constexpr float kTutorialArrivalSeconds = 1;

// A rectangle of blocks, a cell apart.
struct Wall {
  ObstacleType type;
  // The position of the first block, not a corner of the wall. Columns run to the right from it
  // and rows downward.
  Vec2 topLeft;
  int columns;
  int rows;
};

constexpr ObstacleType kBrick = ObstacleType::Brick;
constexpr ObstacleType kStone = ObstacleType::Stone;
constexpr Wall kTutorialWalls[] = {
    {kBrick, {-845, -150}, 2, 2}, {kBrick, {715, -150}, 2, 2},   // Across the side lanes.
    {kStone, {-845, 250}, 2, 2},  {kStone, {715, 250}, 2, 2},    //
    {kBrick, {-585, 650}, 1, 12}, {kBrick, {585, 650}, 1, 12},   // Around the yard.
    {kBrick, {-455, 650}, 8, 2},  {kBrick, {-455, -250}, 8, 2},  //
    {kBrick, {-65, 975}, 2, 1},                                  // Before the enemies.
    {kStone, {325, 900}, 4, 1},   {kStone, {-715, 900}, 4, 1},
};

struct Meadow {
  // Unlike a Wall, a meadow is given by its middle.
  Vec2 centre;
  int columns;
  int rows;
};

constexpr Meadow kTutorialGrass[] = {{{0, 150}, 6, 5},
                                     {{585, -625}, 3, 2},
                                     {{-585, -625}, 3, 2},
                                     {{520, 775}, 4, 1},
                                     {{-520, 775}, 4, 1}};

}  // namespace

void CreateMap::CreateBoxStage(bool bNewStart) {
  PutCameraAt(kCameraStart);
  CreatePlayerTanks("Tank1", kPlayerStart, bNewStart);
  CreateBase("Brick1", kBasePoint);
  CreatePropBox("PropBox", kPropBoxPoint);
  // No wave follows, so from here the exit depends only on arriving_ and the enemy count, both of
  // which ResetBarrier set to 0.
  bAllInit = true;
}

void CreateMap::CreateGuildMap() {
  PutCameraAt(kCameraStart);
  CreatePlayerTanks("Tank1", kPlayerStart, false);
  Start(SendTutorialTanks());
  CreateAmyBatterys("Battery", kTutorialTurretPoint);
  CreateBase("Brick1", kBasePoint);
  for (const Wall& wall : kTutorialWalls) {
    for (int column = 0; column < wall.columns; ++column) {
      for (int row = 0; row < wall.rows; ++row) {
        // Rows count downward, hence the minus: the third row has y -2, which puts it two cells
        // below the first and gives it a depth of -2 * kDepthPerRow.
        const Vec2 cells{static_cast<float>(column), static_cast<float>(-row)};
        const Vec3 point{wall.topLeft + Scaled(cells, grid::kCellSize),
                         grid::kDepthPerRow * cells.y};
        // Everything that is not stone gets the brick template, so a third kind in the table would
        // need its own name here.
        CreateObstacles(wall.type == kStone ? "Stone1" : "Brick1", point, wall.type);
      }
    }
  }
  for (const Meadow& meadow : kTutorialGrass) {
    CreateGrass("Grass1", meadow.centre, meadow.columns, meadow.rows);
  }
}

Routine CreateMap::SendTutorialTanks() {
  // The points come in mirrored pairs: x -680 and 680 here, then -320 and 320, and -140 and 140.
  for (const Vec3 point : {mAmyPos2, mAmyPos7}) {
    Start(CreateAmyTanks("BlueLightTank", point, kTutorialArrivalSeconds));
  }
  for (const Vec3 point : {mAmyPos4, mAmyPos9, mAmyPos5, mAmyPos10}) {
    Start(CreateAmyTanks("GreenNormalTank", point, kTutorialArrivalSeconds));
  }
  // The six orders run side by side, each in its own routine, so one arrival time covers them all.
  co_await Seconds(kTutorialArrivalSeconds);
  co_await HideLoading();
  // Set last, so that the exit cannot open before the tanks were ordered and the loading screen's
  // routine has finished.
  bAllInit = true;
}

}  // namespace redoubt
