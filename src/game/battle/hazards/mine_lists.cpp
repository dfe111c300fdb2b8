/*
 * Lets a tank drive off a mine that it stands on, but not back onto it. A new mine starts in
 * mMine, and BlockedByMine moves it to mOutMine once the proposed box no longer touches it.
 */
#include "game/battle/hazards/mine_lists.h"

#include <algorithm>
#include <iterator>

#include "game/battle/hazards/mine.h"

namespace redoubt {

void MineLists::AddMine(Mine& mine) {
  // The pool may have handed out a mine that the tank still remembers from its last life.
  RemoveMine(mine);
  std::erase(mOutMine, &mine);
  mMine.emplace_back(&mine);
}

void MineLists::RemoveMine(Mine& mine) { std::erase(mMine, &mine); }

bool MineLists::BlockedByMine(const Box& tank) {
  const auto gone = [](const Mine* mine) {
    return !mine || !mine->object().active() || mine->mIsBomb;
  };
  const auto touches = [&](const Mine* mine) { return mine->box().Overlaps(tank); };

  std::erase_if(mMine, gone);
  std::erase_if(mOutMine, gone);
  // The copy has to come before the erase, which drops the same mines from mMine.
  std::ranges::remove_copy_if(mMine, std::back_inserter(mOutMine), touches);
  std::erase_if(mMine, [&](const Mine* mine) { return !touches(mine); });
  return std::ranges::any_of(mOutMine, touches);
}

void MineLists::LandAmongMines() {
  mMine.insert(mMine.end(), mOutMine.begin(), mOutMine.end());
  mOutMine.clear();
}

}  // namespace redoubt
