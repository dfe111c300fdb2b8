/*
 * Checks the shipped maps against the rules that keep them playable, mostly by reading their
 * configuration and partly by running battles. The ShippedMaps fixture collects a Layout for each
 * map that has cells of its own, and most tests go through these cell by cell. Boss stages are
 * judged through the layouts outside the campaign, which have to cope with the most demanding of
 * them. Failures are reported through RULE, which lets a test go on, so one run lists each broken
 * rule it meets.
 */
#include <algorithm>
#include <set>

#include "data/layout.h"
#include "engine/content/resources.h"
#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/battle/forces.h"
#include "game/config/config_manager.h"
#include "game/data/stages.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/player/tank/player_tank.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

const MapConfig& MapOf(int map_id) { return ConfigManager::Instance().mapconfigs.at(map_id); }
int TanksIn(const MapConfig& map) { return static_cast<int>(TanksOf(map, false).size()); }
int TurretsIn(const MapConfig& map) { return static_cast<int>(TurretsOf(map, false).size()); }
int JumpersIn(const MapConfig& map) {
  // Counted by name, because a jumping tank asks more of a layout: see ALevelZeroTankCanClearEach.
  return static_cast<int>(std::ranges::count(TanksOf(map, false), "JumpLightTank"));
}
bool InBaseColumns(Cell cell) {
  return cell.column >= kRedoubtLow.column && cell.column <= kRedoubtHigh.column;
}

// The rules that every shipped map keeps. A boss stage has no cells of its own: it is played on
// any of the boss layouts.
class ShippedMaps : public GameTest {
 protected:
  ShippedMaps() {
    for (int id = 1; id <= kLastMapId; ++id) {
      // Maps with a boss or without arrivals are left out, so the tests on layouts never see them.
      if (MapOf(id).bossId == 0 && !MapOf(id).armyBorns.empty())
        layouts.emplace_back(id, MapOf(id));
    }
  }

  // The largest `count` among the stages that are played on a layout.
  static int Most(const Layout& layout, const std::function<int(const MapConfig&)>& count) {
    int most = count(layout.map());
    // The loop runs only for a layout that is not itself a stage. A stage's layout serves that
    // stage alone, so its own count is the answer.
    for (int id = 1; !IsStage(layout.id()) && IsStage(id); ++id) {
      if (MapOf(id).bossId > 0) most = std::max(most, count(MapOf(id)));
    }
    return most;
  }

  // The free cells outside columns 5 to 8, or none if no stage on this layout has turrets.
  static std::vector<Cell> TurretSites(const Layout& layout) {
    if (Most(layout, TurretsIn) == 0) return {};
    std::vector<Cell> sites = layout.All(Ground::Free);
    std::erase_if(sites, InBaseColumns);
    return sites;
  }

  std::vector<Layout> layouts;
};

// Adds a failure without leaving the test. The message is built only when the rule is broken, and
// may be a chain of << parts.
#define RULE(holds, message) \
  if (const bool kept = (holds); !kept) ADD_FAILURE() << message

TEST_F(ShippedMaps, EachNamesAnIdeaOfItsOwnAndKeepsTheSchedule) {
  // One entry for every tenth map: map 10 takes entry 0 and map 70 entry 6, which is boss 3. With
  // a map 110, at() would throw until the list is extended.
  constexpr std::array kBosses{1, 2, 3, 4, 5, 6, 3, 4, 5, 6};
  std::set<std::string> ideas;
  for (int id = 1; id <= kLastMapId; ++id) {
    // A missing file becomes an empty text, which breaks the rule below and is then skipped.
    const std::string text = Resources::LoadText(Concat("Config/map", id)).value_or("");
    const std::string idea = text.substr(0, text.find('\n'));
    const MapConfig& map = MapOf(id);
    // The idea is the map's first line. It is inserted only once its form is right, and the
    // insertion fails if another map has the same one.
    RULE(idea.starts_with("#,") && idea.size() > 10 && ideas.insert(idea).second,
         "map " << id << " names no idea of its own");
    if (text.empty()) continue;
    RULE(map.bossId == (id % 10 == 0 ? kBosses.at(id / 10 - 1) : 0),
         "map " << id << ": wrong boss");
    RULE((map.boxId > 0) == (id % 10 == 5), "map " << id << ": wrong box");
    RULE(map.bossId > 0 || !map.armyBorns.empty(), "map " << id << " has no layout");
    RULE(!IsStage(id) || TanksIn(map) >= 2, "map " << id << " has too few tanks");
  }
}

// The sets keep each name once, so their sizes count kinds and not tanks or turrets. IsStage ends
// the loop at the first map beyond the campaign.
TEST_F(ShippedMaps, TheCampaignGrowsAndUsesEverything) {
  std::set<std::string> tanks, turrets;
  int drums = 0, balls = 0, storms = 0, coin_bricks = 0;
  for (int id = 1; IsStage(id); ++id) {
    const MapConfig& map = MapOf(id);
    for (const std::string& name : TanksOf(map, false)) tanks.insert(name);
    for (const std::string& name : TurretsOf(map, false)) turrets.insert(name);
    drums += map.boomTongNum;
    balls += map.ciBallNum;
    storms += map.StomeNum;
    coin_bricks += map.goldNum;
  }
  EXPECT_EQ(tanks.size(), 12U);
  EXPECT_EQ(turrets.size(), 3U);
  // The least of the four sums is above 0 only if each of them is.
  EXPECT_GT(std::min({drums, balls, storms, coin_bricks}), 0);
  for (const Ground ground : {Ground::Stone, Ground::Iron, Ground::Grass, Ground::Portal}) {
    EXPECT_TRUE(std::ranges::any_of(layouts, [&](auto& it) { return !it.All(ground).empty(); }));
  }
  EXPECT_EQ(TanksIn(MapOf(1)), 4);
  EXPECT_GT(TanksIn(MapOf(49)), TanksIn(MapOf(19)));
  EXPECT_GT(TanksIn(MapOf(99)), TanksIn(MapOf(49)));
}

TEST_F(ShippedMaps, HomeIsTheSameEverywhere) {
  for (const Layout& layout : layouts) {
    for (const Cell cell : Layout::Cells()) {
      const std::string where = layout.Where(cell);
      // The raw code is read because Layout reports every cell of the redoubt as the same ground.
      const int code = layout.map().mapitems[cell.row * MapConfig::kColumns + cell.column].typeId;
      if (cell.Within({6, 0}, {6, 0})) {
        RULE(code == 1, where << "the base belongs here");
      } else if (layout.At(cell) == Ground::Redoubt) {
        RULE(code == 0 || code == -3, where << "the base and its walls need this cell");
      }
      // Compares two truths, so it fails both when the start is missing from its cell and when
      // there is one elsewhere.
      RULE((code == MapItem::kPlayerStart) == cell.Within({3, 0}, {3, 0}),
           where << "the player starts at column 3, row 0, and only there");
      // Three columns on either side of the redoubt, in the two lowest rows. The area below
      // applies to map 1 alone.
      const bool parking = cell.Within({2, 0}, {4, 1}) || cell.Within({9, 0}, {11, 1});
      const bool welcome = layout.id() == 1 && cell.Within({0, 1}, {4, 3});
      RULE(!(parking || welcome) || !layout.IsBlock(cell), where << "this cell stays clear");
    }
  }
}

TEST_F(ShippedMaps, TanksArriveInTheOpen) {
  for (const Layout& layout : layouts) {
    std::vector<Cell> arrivals = layout.All(Ground::Spawn);
    // Enough for the stage with the most tanks, each on a cell of its own.
    RULE(std::ssize(arrivals) >= Most(layout, TanksIn),
         "map " << layout.id() << " has only " << arrivals.size() << " spawn cells");
    // Must run before the portals join the list, as they have a different limit on rows.
    for (const Cell spawn : arrivals) {
      RULE(spawn.row >= 12 && spawn.row <= 22, layout.Where(spawn) << "spawn outside rows 12-22");
    }
    for (const auto& [pair, ends] : layout.map().cacheTrans) {
      // Reach joins the first and last end of a pair, so a third one would go unnoticed there.
      RULE(ends.size() == 2, "map " << layout.id() << ": portal pair " << pair << " is no pair");
    }
    for (const Cell portal : layout.All(Ground::Portal)) {
      RULE(portal.row < 23, layout.Where(portal) << "a portal in the top row");
      arrivals.push_back(portal);
    }
    for (const Cell arrival : arrivals) {
      // Two spawn cells must therefore lie at least two cells apart, even diagonally. Another
      // portal, grass or a brickless edge of the grid is no crowd.
      const auto crowds = [&](Cell cell) {
        const Ground ground = layout.At(cell);
        return cell.Touches(arrival) &&
               (layout.IsBlock(cell) || ground == Ground::Free || ground == Ground::Spawn);
      };
      RULE(std::ranges::none_of(Layout::Cells(), crowds),
           layout.Where(arrival) << "a block, free cell or spawn cell beside a spawn or portal");
    }
  }
}

// Every open cell has to belong to an open square of two by two cells. For cell (4, 7), one of the
// four squares tried also needs (5, 7), (4, 8) and (5, 8). Cells off the grid are not open, so a
// lane one cell wide along the edge fails too.
TEST_F(ShippedMaps, NoGapIsTooNarrowToDriveThrough) {
  for (const Layout& layout : layouts) {
    const auto is_open = [&](int column, int row) {
      return Cell{column, row}.OnGrid() && !layout.IsBlock({column, row});
    };
    for (const auto [column, row] : Layout::Cells()) {
      // A drum may sit in a niche.
      bool fine = layout.IsBlock({column, row}) ||
                  (layout.At({column, row}) == Ground::Free && layout.map().boomTongNum > 0);
      for (const int x : {column - 1, column + 1}) {
        for (const int y : {row - 1, row + 1}) {
          fine |= is_open(x, row) && is_open(column, y) && is_open(x, y);
        }
      }
      RULE(fine, layout.Where({column, row}) << "a gap of less than two cells");
    }
  }
}

TEST_F(ShippedMaps, ThereAreBricksToHideItemsIn) {
  constexpr int kPlenty = 16;
  for (const Layout& layout : layouts) {
    // Counts from row 5 upwards, clear of the redoubt.
    const auto high = [](Cell cell) { return cell.row > 4; };
    RULE(std::ranges::count_if(layout.All(Ground::Brick), high) >= kPlenty,
         "map " << layout.id() << " has fewer than " << kPlenty << " bricks above row 4");
    for (const Cell cell : layout.All(Ground::Odd)) {
      ADD_FAILURE() << layout.Where(cell) << "a mine brick, an ability brick or a second base";
    }
  }
}

TEST_F(ShippedMaps, WhateverLandsAtRandomLandsWell) {
  for (const Layout& layout : layouts) {
    const std::vector<Cell> free = layout.All(Ground::Free);
    const std::vector<Cell> sites = TurretSites(layout);
    // The three numbers are added up within one stage before the largest is taken, because they
    // share the cells of the same battle.
    const int wanted = Most(layout, [](const MapConfig& map) {
      return map.ciBallNum + map.boomTongNum + TurretsIn(map);
    });
    // When turrets are due, only their sites count, although there may be more free cells in the
    // base's columns.
    RULE(std::ssize(Most(layout, TurretsIn) > 0 ? sites : free) >= wanted,
         "map " << layout.id() << " may run out of cells for its balls, drums and turrets");
    for (const Cell site : sites) {
      const auto crowds = [&](Cell cell) {
        return cell.Touches(site) && (layout.IsBlock(cell) || layout.At(cell) == Ground::Free);
      };
      RULE(std::ranges::none_of(Layout::Cells(), crowds),
           layout.Where(site) << "a turret here would overlap a block or another free cell");
    }
    // Without balls on any stage played here, the columns above the base need no shield.
    if (Most(layout, &MapConfig::ciBallNum) == 0) continue;
    for (const Cell cell : free) {
      // Iron turns a ball back, though it breaks in doing so.
      const auto shields = [&](Cell iron) {
        return iron.column == cell.column && iron.row < cell.row;
      };
      // Applies to columns 6 and 7 in every row. Iron in row 5 shields a free cell in row 9 of the
      // same column, but not one in row 3.
      RULE(!cell.Within({6, 0}, {7, 23}) || std::ranges::any_of(layout.All(Ground::Iron), shields),
           layout.Where(cell) << "a ball here would roll straight into the base");
    }
  }
}

TEST_F(ShippedMaps, ALevelZeroTankCanClearEach) {
  // The battle comes first: the tank, the block and the turret below are created in it so that
  // their real sizes can be read.
  StartBattle(game);
  constexpr Vec2 kElbowRoom{20, 20};  // Nobody can thread a gap that fits to the unit.
  const Vec2 tank = PlayerMover().size() + kElbowRoom;
  const auto& block_record = PlaceBlock("Stone1", {0, 10});
  const Vec2 block{block_record.mWidth, block_record.mHeight};
  const auto& turret = PlaceTurret("Battery", {12, 10}).Require<AmyBatterysData>();

  for (const Layout& layout : layouts) {
    // A turret is assumed on every site at once, so the way has to be open wherever the turrets
    // land.
    std::vector<Box> turrets;
    for (const Cell site : TurretSites(layout)) {
      turrets.push_back({site.Point(), {turret.mWidth, turret.mHeight}});
    }
    const Reach reach(layout, tank, block, turrets);
    RULE(reach.ReachesTopEdge(), "map " << layout.id() << ": no way to the top edge");
    // The tank is made one cell taller here, so that only a wide lane lets it pass. Turrets are
    // left out of this check.
    RULE(Reach(layout, tank + Vec2{0, grid::kCellSize.y}, block).ReachesTopEdge(),
         "map " << layout.id() << ": no main lane, three rows high, leads to the top edge");
    // A jumping tank breaks the block that it lands on, and may stay lodged in the hole for good.
    std::vector<Ground> targets{Ground::Spawn, Ground::Free};
    // Where jumpers appear, stone and iron become targets too, since one may end up lodged in such
    // a cell.
    if (Most(layout, JumpersIn) > 0) targets.insert(targets.end(), {Ground::Stone, Ground::Iron});
    for (const Ground target : targets) {
      for (const Cell cell : layout.All(target)) {
        RULE(reach.CanShootAt(cell), layout.Where(cell) << "no line of fire");
      }
    }
  }
}

TEST_F(ShippedMaps, NoTwoLayoutsAreAlike) {
  // Two layouts of 100 cells each that share 75 reach 75 / 125 = 0.6 and fail; with 74 shared they
  // pass.
  constexpr float kTooAlike = 0.6F;
  for (const Layout& one : layouts) {
    for (const Layout& other : layouts) {
      // Takes each pair once and no layout with itself. One direction is enough, as every mirrored
      // shift that LikenessTo tries can be undone by another.
      if (one.id() >= other.id()) continue;
      const float likeness = one.LikenessTo(other);
      RULE(likeness < kTooAlike,
           "map " << one.id() << " and map " << other.id() << " are alike: " << likeness);
    }
  }
}

TEST(FirstStages, GiveAnIdlePlayerTimeToLookAround) {
  constexpr double kGraceSeconds = 15;
  // Plays 5 * 10 = 50 games, each with a new Driver so that nothing carries over. The seed in the
  // message lets a failing one be played again.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    for (int id = 1; id <= 10; ++id) {
      Driver game({.seed = seed});
      game.Boot();
      const CreateMap& director = StartStage(game, {.mapId = id, .mode = GameMode::Normal});
      const auto& base = director.mPlayerBase->Require<BaseData>();
      // No input is given, so the base has only its walls to rely on. The rule holds if neither
      // sign of its fall shows within the 15 seconds.
      RULE(!game.RunUntil([&] { return base.mHp <= 0 || base.mIsDead; }, kGraceSeconds),
           "map " << id << ": the base fell early with seed " << seed);
    }
  }
}

}  // namespace
}  // namespace redoubt
