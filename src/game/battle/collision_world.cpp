/*
 * Keeps the lists of movers, fixed boxes and grass, and moves the movers in each physics step. A
 * step works on a snapshot of the movers: each proposes a position with Move, is tested against
 * the fixed list and the other movers, and takes the outcome with SetPos. Removal erases a mover
 * from the live list but only blanks its entry in the snapshot, so that running loops stay valid
 * and skip it.
 */
#include "game/battle/collision_world.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/glide.h"
#include "engine/system/time.h"
#include "game/battle/block.h"
#include "game/battle/director.h"
#include "game/enemies/enemy_tank_data.h"

namespace redoubt {

COMPONENT(MyCollider2DClass) {}

void MyCollider2DClass::AddMover(Mover& mover) {
  mMoveThings.emplace_back(&mover);
  Glide::On(mover.object()).SetReach(mover.speed() * Time::kStep);
}

void MyCollider2DClass::RemoveMover(const Object& object) {
  const auto matches = [&](const Mover* mover) {
    // Entries that are already empty match too, so each removal also sweeps them out of the live
    // list.
    return mover == nullptr || &mover->object() == &object;
  };
  std::erase_if(mMoveThings, matches);
  std::ranges::replace_if(stepping_, matches, Ref<Mover>());
}

void MyCollider2DClass::RemoveFixed(const Object& object) {
  // AddFixed does not look for an earlier record, so every record of the object goes at once.
  std::erase_if(mDontMoveThings,
                [&](const FixedObstacle& obstacle) { return obstacle.object == &object; });
}

bool MyCollider2DClass::HoldsFixed(const Object& object) const {
  return std::ranges::any_of(
      mDontMoveThings, [&](const FixedObstacle& obstacle) { return obstacle.object == &object; });
}

void MyCollider2DClass::RemoveGrass(const Object& tile) {
  std::erase_if(mGrass, [&](const GrassData& patch) { return patch.mTile == &tile; });
}

void MyCollider2DClass::ClearList() {
  mMoveThings.clear();
  mDontMoveThings.clear();
  mGrass.clear();
  // Blanked, not cleared: a step may be walking this list right now.
  std::ranges::fill(stepping_, Ref<Mover>());
}

bool MyCollider2DClass::CanAddObstacles(const ObstaclesData& obscale) const {
  return CanAddObstacles(obscale.box());
}

bool MyCollider2DClass::CanAddObstacles(const Box& box) const {
  return std::ranges::none_of(mMoveThings, [&](const Mover* mover) {
    // Touching is enough to block: a mover 100 wide at x 100 and a box 100 wide at x 0 give 200 <=
    // 200.
    return mover != nullptr && mover->tag() != Tag::Boss && mover->box().Overlaps(box);
  });
}

void MyCollider2DClass::RebornTest(float mxMax, float mxMin, float myMax, float myMin) {
  const Rect area{{mxMin, myMin}, {mxMax, myMax}};
  // A copy: each tank that dies leaves the list.
  for (const Mover* mover : MoverList(mMoveThings)) {
    if (mover == nullptr || mover->tag() != Tag::Amy) continue;
    if (area.Overlaps(Rect::Around(mover->proposed(), mover->size()))) {
      mover->Require<AmyTanksData>().MyDestory();
    }
  }
}

// The player's tank makes its whole move first. The others then test against where it stands, and
// against each other's proposals.
void MyCollider2DClass::OnStep() {
  if (CreateMap::instance && CreateMap::instance->isWin) return;
  // A mover added during the step is not in this copy and first moves in the next one.
  stepping_ = mMoveThings;

  const auto test = [this](Mover& mover) {
    mover.JudgeDontMove(mDontMoveThings);
    mover.JudgeMove(mMoveThings);
  };
  for (Mover* mover : stepping_) {
    if (mover == nullptr) continue;
    mover->Move();
    if (mover->tag() != Tag::Player) continue;
    test(*mover);
    mover->SetPos();
  }
  // These tests wait until the loop above has gone through every mover, since they compare
  // proposals.
  for (Mover* mover : stepping_) {
    if (mover != nullptr && mover->tag() != Tag::Player) test(*mover);
  }
  for (Mover* mover : stepping_) {
    if (mover != nullptr && mover->tag() != Tag::Player) mover->SetPos();
  }
}

}  // namespace redoubt
