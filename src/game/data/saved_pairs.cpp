/*
 * Rebuilds an id-to-value map from its saved text, keeping the pairs gathered before the first bad
 * number.
 */
#include "game/data/saved_pairs.h"

#include "engine/core/log.h"
#include "game/framework/parse_int.h"

namespace redoubt {

OrderedMap<int, int> ReadSavedPairs(std::string_view text, std::string_view name) {
  OrderedMap<int, int> pairs;
  for (const std::string_view entry : Split(Trim(text), ',')) {
    const std::vector<std::string_view> parts = Split(entry, '|');
    if (parts.size() != 2) continue;
    const ParsedInt id = ParseInt(parts[0]);
    const ParsedInt value = ParseInt(parts[1]);
    if (!id || !value) {
      Log::Error("Load ", name, " ss ", parts[0], ", ", (id ? value : id).message, " error!!");
      // The text 3|1,7,5|2 gives two pairs, while 3|1,x|2,5|2 stops here with the first alone.
      break;
    }
    pairs.Add(id.value, value.value);
  }
  return pairs;
}

}  // namespace redoubt
