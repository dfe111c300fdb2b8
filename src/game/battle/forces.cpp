#include "game/battle/forces.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/log.h"
#include "game/config/map_config.h"

namespace redoubt {
namespace {

// The special tanks by kind, from 1.
constexpr std::array tanksname{"ReAttackHeavyTank", "JumpLightTank",      "ThreeNormalTank",
                               "daodanMiddleTank",  "ProtectorHeavyTank", "ProtectorHeavyTank2",
                               "CiBallHeavyTank",   "JiguangHeavyTank"};

// No stage can place more of anything than it has cells.
constexpr int kMostOfAKind = MapConfig::kColumns * MapConfig::kRows;

// So many of one template.
struct Squad {
  Squad(const char* template_name, int wanted)
      : name(template_name), count(std::clamp(wanted, 0, kMostOfAKind)) {}

  const char* name;
  int count;
};

int TotalOf(const std::vector<Squad>& squads) {
  int total = 0;
  for (const Squad& squad : squads) total += squad.count;
  return total;
}

// Takes one from each squad in turn, round and round, until `cut` are gone. A round goes through
// the first `ranked` squads backward, toughest first, and then on through the others.
void Thin(std::vector<Squad>& squads, size_t ranked, int cut) {
  cut = std::min(cut, TotalOf(squads));
  for (size_t turn = 0; cut > 0; turn = (turn + 1) % squads.size()) {
    Squad& squad = squads[turn < ranked ? ranked - 1 - turn : turn];
    if (squad.count == 0) continue;
    --squad.count;
    --cut;
  }
}

std::vector<std::string> NamesIn(const std::vector<Squad>& squads) {
  std::vector<std::string> names;
  for (const Squad& squad : squads) names.insert(names.end(), squad.count, squad.name);
  return names;
}

}  // namespace

std::vector<std::string> TanksOf(const MapConfig& config, bool eased) {
  std::vector<Squad> squads{{"BlueLightTank", config.lightTankNum},
                            {"GreenNormalTank", config.noralTankNum},
                            {"GreenMiddleTank", config.middleTankNum},
                            {"GreenHeavyTank", config.hardTankNum}};
  const size_t classes = squads.size();
  for (const auto& [kind, count] : config.teshuTanks) {
    if (kind > std::ssize(tanksname)) {
      Log::Error("There is no special tank of kind ", kind);
    } else if (kind >= 1) {
      squads.emplace_back(tanksname[kind - 1], count);
    }
  }
  if (eased) {
    const int total = TotalOf(squads);
    const int cut = total < 8 ? 1 : total < 13 ? 2 : 3;
    Log::Warning("普通模式减少坦克数量 ", cut);
    Thin(squads, classes, cut);
  }
  return NamesIn(squads);
}

std::vector<std::string> TurretsOf(const MapConfig& config, bool eased) {
  std::vector<Squad> squads{{"Battery", config.paoTaiNum1},
                            {"LaserBattery", config.paoTaiNum2},
                            {"BarrageBattery", config.paoTaiNum3}};
  if (eased) {
    const int total = TotalOf(squads);
    Thin(squads, squads.size(), total < 3 ? 0 : total < 6 ? 1 : 2);
  }
  return NamesIn(squads);
}

}  // namespace redoubt
