/*
 * Fills a MapConfig from its text, line by line. MapReader tells the kinds of line apart by their
 * number of fields alone, and its steps pass false up to stop the reading. Apart from that it
 * keeps ends_all_loading_, which decides the result of Read: an ordinary bad line leaves a partly
 * filled map that still counts as loaded.
 */
#include "engine/core/log.h"
#include "game/config/map_config.h"
#include "game/config/table_text.h"
#include "game/config/tables.h"
#include "game/framework/parse_int.h"

namespace redoubt {
namespace {

constexpr size_t kHeaderFields = 11;
// The row number and 14 cells, 15 fields. This must stay different from kHeaderFields, or ReadLine
// would take rows for headers.
constexpr size_t kRowFields = 1 + MapConfig::kColumns;
// Nothing is placed or dropped at random in this many rows at the bottom.
constexpr int kHomeRows = 4;

// Fills one map from the lines of its file. Every step returns whether the reading goes on.
class MapReader {
 public:
  MapReader(MapConfig& map, std::string_view path, const ObstacleTable& obstacles)
      : map_(map), path_(path), obstacles_(obstacles) {}

  bool ReadLine(const TableLine& line) {
    if (line.fields.size() == kHeaderFields) return ReadHeader(line.fields);
    if (line.fields.size() == kRowFields) return ReadRow(line.fields);
    Fail();
    Log::Warning(line.text);
    return false;
  }

  bool ends_all_loading() const { return ends_all_loading_; }

 private:
  using Fields = std::vector<std::string_view>;

  bool ReadHeader(const Fields& fields) {
    if (!Number(fields[0], map_.backgroundBGIndex)) return false;
    map_.bgMusic = Trim(fields[1]);
    // The chain stops at the first bad field. The values before it are already in the map and stay
    // there.
    return Number(fields[2], map_.goldNum) && Number(fields[3], map_.boomTongNum) &&
           Number(fields[4], map_.StomeNum) && Number(fields[5], map_.ciBallNum) &&
           ReadOrdinaryTanks(fields[6]) && ReadSpecialTanks(Trim(fields[7])) &&
           ReadTurrets(fields[8]) && Number(fields[9], map_.bossId) &&
           Number(fields[10], map_.boxId);
  }

  // "light|normal|middle|heavy"
  bool ReadOrdinaryTanks(std::string_view field) {
    const Fields counts = Split(field, '|');
    if (counts.size() != 4) return Fail();
    return Number(counts[0], map_.lightTankNum) && Number(counts[1], map_.noralTankNum) &&
           Number(counts[2], map_.middleTankNum) && Number(counts[3], map_.hardTankNum);
  }

  // "kind=count|kind=count", or nothing.
  bool ReadSpecialTanks(std::string_view field) {
    if (field.empty()) return true;
    for (const std::string_view entry : Split(field, '|')) {
      const Fields pair = Split(entry, '=');
      if (pair.size() != 2) return Fail();
      int kind = 0;
      int count = 0;
      if (!Number(pair[0], kind) || !Number(pair[1], count)) return false;
      // A kind may appear once per map. "3=2|3=1" fails at the second entry and stops the loading
      // of the later maps and tables too.
      if (!map_.teshuTanks.Add(kind, count)) {
        ends_all_loading_ = true;
        return Fail(Concat("repeated special tank kind ", kind));
      }
    }
    return true;
  }

  // Hundreds are barrage turrets, tens laser turrets, units plain turrets.
  bool ReadTurrets(std::string_view field) {
    int digits = 0;
    if (!Number(field, digits)) return false;
    // 213 gives 3 plain, 1 laser and 2 barrage turrets. Only the hundreds can pass 9: 1213 gives
    // 12 barrage turrets.
    map_.paoTaiNum1 = digits % 10;
    map_.paoTaiNum2 = digits / 10 % 10;
    map_.paoTaiNum3 = digits / 100;
    return true;
  }

  bool ReadRow(const Fields& fields) {
    int file_row = 0;
    if (!Number(fields[0], file_row)) return false;
    // Rows count from 1 in the file and from 0 in the map. The check keeps SetCell's index inside
    // mapitems.
    if (file_row < 1 || file_row > MapConfig::kRows) return Fail();
    for (int column = 0; column < MapConfig::kColumns; ++column) {
      int code = 0;
      // A cell that is not a number is logged and skipped, and the row goes on. Only a number out
      // of range stops it, through the test below.
      if (Number(fields[1 + column], code)) SetCell(file_row - 1, column, code);
      if (ends_all_loading_) return false;
    }
    return true;
  }

  void SetCell(int row, int column, int code) {
    // Row 2, column 3 is cell 2 * 14 + 3 = 31.
    const int index = row * MapConfig::kColumns + column;
    const MapObject* object = code > 0 ? obstacles_.Find(code) : nullptr;
    // An id that the obstacle table lacks turns into an empty cell before the tests below, so
    // above the home rows it counts as free.
    if (code > 0 && !object) code = MapItem::kEmpty;
    map_.mapitems[index] = {code, object};

    if (code == MapItem::kEnemySpawn) map_.armyBorns.push_back(index);
    if (code == MapItem::kEmpty && row >= kHomeRows) map_.freeGrids.push_back(index);
    if (object && object->type == MapObjectType::Portal) {
      // The subscript makes the pair's list at its first portal, and later cells of the same pair
      // join it.
      map_.cacheTrans[object->subtype].push_back(index);
    }
  }

  // Writes `value` only on success, so a field that fails keeps the map's default. A number out of
  // range also marks the whole loading as ended.
  bool Number(std::string_view field, int& value) {
    const ParsedInt parsed = ParseInt(field);
    if (parsed.error == ParsedInt::Error::OutOfRange) ends_all_loading_ = true;
    if (!parsed) return Fail(parsed.message);
    value = parsed.value;
    return true;
  }

  // The result is always false, so a step can log and give up in one return.
  bool Fail(std::string_view reason = {}) const {
    Log::Error("LoadMap ", path_, "   error!!", reason);
    return false;
  }

  MapConfig& map_;
  std::string_view path_;
  const ObstacleTable& obstacles_;
  bool ends_all_loading_ = false;
};

}  // namespace

bool MapConfig::Read(std::string_view text, std::string_view path, const ObstacleTable& obstacles) {
  MapReader reader(*this, path, obstacles);
  for (const TableLine& line : SplitTable(text, ',')) {
    if (!reader.ReadLine(line)) break;
  }
  return !reader.ends_all_loading();
}

}  // namespace redoubt
