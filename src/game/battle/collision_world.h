#pragma once

#include <vector>

#include "game/battle/hazards/grass_data.h"
#include "game/battle/mover.h"
#include "game/framework/mono_singleton.h"

namespace redoubt {

class ObstaclesData;

// The collision world: it knows what takes up room on the field, and moves every tank and boss in
// each physics step. Its lists may change at any time, also in the middle of a step.
class MyCollider2DClass final : public QV_MonoSingleton<MyCollider2DClass> {
 public:
  MoverList mMoveThings;  // The player's tank comes first.
  FixedList mDontMoveThings;
  std::vector<GrassData> mGrass;

  // It moves in steps from now on, and is drawn gliding between them.
  void AddMover(Mover& mover);
  void RemoveMover(const Object& object);

  // Takes any record with `mWidth` and `mHeight`. Its box stays where the object is now.
  template <class Record>
  void AddFixed(const Record& record) {
    Object& owner = record.object();
    mDontMoveThings.push_back(
        {{owner.position().xy(), {record.mWidth, record.mHeight}}, owner.tag(), &owner});
  }
  void RemoveFixed(const Object& object);
  bool HoldsFixed(const Object& object) const;
  // Forgets the grass that a tile covered.
  void RemoveGrass(const Object& tile);

  void ClearList();

  // Whether no tank stands where the block is. Bosses don't count.
  bool CanAddObstacles(const ObstaclesData& obscale) const;
  bool CanAddObstacles(const Box& box) const;
  // Destroys every enemy tank that reaches into the rectangle.
  void RebornTest(float mxMax, float mxMin, float myMax, float myMin);

 private:
  void OnStep() override;

  MoverList stepping_;  // The movers of the running step; one that is removed becomes empty.
};

}  // namespace redoubt
