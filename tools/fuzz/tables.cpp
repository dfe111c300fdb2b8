// Reads any text as each of the five kinds of table.

#include "game/config/tables.h"

#include "fuzz/fuzzing.h"
#include "game/config/config_manager.h"

namespace redoubt {
namespace {

// The reader that is passed in decides the type of Table. Taking the errors also empties the log,
// so the next reader is judged by its own errors.
template <class Table>
void ReadAs(bool (*read)(std::string_view, Table&), Driver& game, std::string_view text) {
  Table table;
  const bool whole = read(text, table);
  Demand(whole == game.TakeErrors().empty(), "a table's result and its log disagree");
}

void ReadAsMap(std::string_view text) {
  MapConfig map;
  map.Read(text, "the input", ConfigManager::Instance().mapObstacles);
  const auto demand_on_grid = [&map](const std::vector<int>& cells) {
    for (const int cell : cells) {
      // Cells are indices into mapitems: with 180 items, 179 passes and 180 does not.
      Demand(cell >= 0 && cell < std::ssize(map.mapitems), "a cell is off the grid");
    }
  };
  demand_on_grid(map.freeGrids);
  demand_on_grid(map.armyBorns);
  for (const auto& [pair, cells] : map.cacheTrans) demand_on_grid(cells);
}

}  // namespace

void Fuzz(Driver& game, std::string_view text) {
  ReadAs(ReadObstacleTable, game, text);
  ReadAs(ReadShopTable, game, text);
  ReadAs(ReadTalentTable, game, text);
  ReadAs(ReadLanguageTable, game, text);
  // The map goes last: errors it logs are not taken here, and would count against a table read
  // after it.
  ReadAsMap(text);
}

}  // namespace redoubt
