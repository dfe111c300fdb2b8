#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/battle/box.h"

namespace redoubt {

class Mine;

// A base for tanks: the mines that one knows of. It may stand on a mine until it has left it once.
class MineLists {
 public:
  std::vector<Ref<Mine>> mMine;     // Those that it may still stand on.
  std::vector<Ref<Mine>> mOutMine;  // Those that it has left, which block it.

  void AddMine(Mine& mine);
  void RemoveMine(Mine& mine);
  const std::vector<Ref<Mine>>& ReturnMine() const { return mMine; }

  // Brings both lists up to date for the tank's proposed box; true when a mine is in its way.
  bool BlockedByMine(const Box& tank);
  // For a tank that has been put down somewhere else: it may drive off whatever it has landed on.
  void LandAmongMines();
};

}  // namespace redoubt
