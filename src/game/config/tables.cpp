/*
 * Turns table texts into records. The obstacle, shop and talent tables share ReadTable, and a
 * Format gives each its field count, its record reader and its way of logging. A Row collects the
 * first number error while a record is built, so ReadTable tests once per line, before the record
 * is added. The language table has one column per language and goes through its own loop.
 */
#include "game/config/tables.h"

#include <utility>

#include "engine/core/log.h"
#include "game/config/table_text.h"
#include "game/framework/parse_int.h"

namespace redoubt {
namespace {

// Hands out the fields of one line, and remembers the first number that did not parse.
class Row {
 public:
  explicit Row(const TableLine& line) : line_(line) {}

  std::string Text(size_t field) const { return std::string(Trim(line_.fields[field])); }

  template <class Kind = int>
  Kind Number(size_t field) {
    const ParsedInt parsed = ParseInt(line_.fields[field]);
    // Later errors do not replace the first. The value returned after a failure does no harm,
    // because ReadTable drops the whole record.
    if (!parsed && error_.empty()) error_ = parsed.message;
    return static_cast<Kind>(parsed.value);
  }

  const std::string& error() const { return error_; }

 private:
  // A reference, so a Row must not outlive its line.
  const TableLine& line_;
  std::string error_;
};

// What tells one comma-separated table from another. The first field is always the id.
template <class Record>
struct Format {
  std::string_view name;
  size_t field_count;
  Record (*read)(Row&);
  void (*log_bad_number)(std::string_view id, std::string_view error);
};

template <class Id, class Record>
bool ReadTable(std::string_view text, const Format<Record>& format, OrderedMap<Id, Record>& table) {
  for (const TableLine& line : SplitTable(text, ',')) {
    // This has to come before any Row is made, because Row indexes the fields without a check of
    // its own.
    if (line.fields.size() != format.field_count) {
      Log::Error("Load ", format.name, "   error!! ", line.fields.size());
      return false;
    }
    Row row(line);
    const Id id = row.Number<Id>(0);
    Record record = format.read(row);
    // Tested before Add, so a record with a bad number does not reach the table.
    if (!row.error().empty()) {
      format.log_bad_number(line.fields[0], row.error());
      return false;
    }
    // A repeated id ends the reading. It does not overwrite the earlier row.
    if (!table.Add(id, std::move(record))) {
      Log::Error("Load ", format.name, "   error!! repeated id ", line.fields[0]);
      return false;
    }
  }
  return true;
}

// Field 2 has to be there for the count of eight, but no member takes it.
MapObject ReadObstacle(Row& row) {
  return {.objId = row.Number(0),
          .resName = row.Text(1),
          .type = row.Number<MapObjectType>(3),
          .subtype = row.Number(4),
          .breakPower = row.Number(5),
          .sizeX = row.Number(6),
          .sizeY = row.Number(7)};
}

// Designated initialisers must follow the order of the struct, not of the file, so the field
// numbers jump: type is field 4, name is field 2.
ShopItem ReadShopItem(Row& row) {
  return {.shopId = row.Number<ShopItemId>(0),
          .resName = row.Text(1),
          .type = row.Number(4),
          .name = row.Text(2),
          .description = row.Text(3),
          .cost = row.Number(5),
          .icon1 = row.Text(6),
          .icon2 = row.Text(7),
          .icon3 = row.Text(8)};
}

TalentItem ReadTalent(Row& row) {
  return {.talentId = row.Number<TalentId>(0),
          .resName = row.Text(1),
          .name = row.Text(2),
          .description = row.Text(3),
          .selectedresName = row.Text(4),
          .maxLevel = row.Number(5)};
}

void LogBadObstacle(std::string_view /*id*/, std::string_view error) {
  Log::Error("Load Obstacle   error!!", error);
}

void LogBadShopItem(std::string_view id, std::string_view error) {
  Log::Error("Load shopitem ss ", id, "  error!!", error);
}

void LogBadTalent(std::string_view id, std::string_view error) {
  Log::Error("Load talentItem ss ", id, ", ", error, " error!!");
}

// The count is one more than the highest field that the reader asks for: ReadObstacle goes up to
// 7, so 8. Change the two together, or lines are refused or read past their end.
constexpr Format<MapObject> kObstacles{"Obstacle", 8, ReadObstacle, LogBadObstacle};
constexpr Format<ShopItem> kShop{"shopitem", 9, ReadShopItem, LogBadShopItem};
constexpr Format<TalentItem> kTalents{"talentItem", 6, ReadTalent, LogBadTalent};

}  // namespace

bool ReadObstacleTable(std::string_view text, ObstacleTable& table) {
  return ReadTable(text, kObstacles, table);
}

bool ReadShopTable(std::string_view text, ShopTable& table) {
  return ReadTable(text, kShop, table);
}

bool ReadTalentTable(std::string_view text, TalentTable& table) {
  return ReadTable(text, kTalents, table);
}

bool ReadLanguageTable(std::string_view text, LanguageTable& table) {
  constexpr std::string_view kError = "Load language   error!! ";
  // Gives every language its map in advance, so each is present even when the text has no rows.
  for (int column = 1; column <= kLanguageCount; ++column) table.try_emplace(LanguageId{column});

  for (const TableLine& line : SplitTable(text, '|')) {
    const std::string_view key = line.fields[0];
    // The key and nine languages make ten fields. One separator too many or too few refuses the
    // line, and each field is logged to show where it was cut.
    if (line.fields.size() != kLanguageCount + 1) {
      Log::Error(kError, line.fields.size(), " ", key);
      for (const std::string_view field : line.fields) Log::Error(kError, field);
      return false;
    }
    for (int column = 1; column <= kLanguageCount; ++column) {
      // The column number is the LanguageId, so column 3 holds English. emplace keeps the first
      // text of a key and reports the second, which ends the reading.
      if (!table[LanguageId{column}].emplace(key, line.fields[column]).second) {
        Log::Error(kError, "repeated key ", key);
        return false;
      }
    }
  }
  return true;
}

}  // namespace redoubt
