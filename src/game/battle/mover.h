#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/box.h"
#include "game/framework/tags.h"

namespace redoubt {

class Mover;

// A block, turret, drum, spiked ball or base, as the collision world knows it.
struct FixedObstacle {
  Box box;
  Tag tag = Tag::None;
  Ref<Object> object;
};

using FixedList = std::vector<FixedObstacle>;
using MoverList = std::vector<Ref<Mover>>;

// A tank or boss. The collision world moves it: it proposes a position, tests it, and commits it.
class Mover : public Component {
 public:
  float mPosX = 0;  // Proposed in this step.
  float mPosY = 0;
  float mLastPosX = 0;  // Last committed.
  float mLastPosY = 0;
  float mMapWidth = 1890;
  float mMapHeight = 2440;

  // One step, in this order.
  virtual void Move() = 0;
  virtual void JudgeDontMove(const FixedList& dontmovething) = 0;
  virtual void JudgeMove(const MoverList& movething) = 0;
  // Puts the object at the proposed position, which becomes the last one.
  virtual void SetPos();

  // Pushes back every other mover that still overlaps this one.
  void JudgeMoveAgain(const MoverList& movething);
  // Another mover has pushed this one back.
  virtual void ReturnLastPos() { Revert(); }

  virtual Vec2 size() const = 0;
  // Units a second. It never goes farther by its own motion; farther is a jump.
  virtual float speed() const = 0;
  Vec2 proposed() const { return {mPosX, mPosY}; }
  Box box() const { return {proposed(), size()}; }
  // How far its centre can be from the middle of the field.
  Vec2 range() const { return (Vec2{mMapWidth, mMapHeight} - size()) / 2; }

  // Sets the proposed, the last and the object's position, as a jump that is not drawn as motion.
  void PlaceAt(Vec3 position);

 protected:
  // Adds to the proposed position.
  void Advance(Vec2 offset);
  // Takes the proposal back.
  void Revert();

  // These call `blocked` with each entry that overlaps this mover, in list order. It may move this
  // mover, and the scan goes on from there. Spiked balls block nothing.
  template <class Reaction>
  void ForEachBlocking(const FixedList& obstacles, Reaction blocked) {
    for (size_t i = 0; (i = NextBlocking(obstacles, i)) < obstacles.size(); ++i) {
      blocked(obstacles[i]);
    }
  }
  template <class Reaction>
  void ForEachBlocking(const MoverList& movers, Reaction blocked) {
    for (size_t i = 0; (i = NextBlocking(movers, i)) < movers.size(); ++i) blocked(*movers[i]);
  }

 private:
  void Put(Vec3 position);
  size_t NextBlocking(const FixedList& obstacles, size_t from) const;
  size_t NextBlocking(const MoverList& movers, size_t from) const;
};

// A mover that fits through portals: the player's tank, an ally or an enemy tank.
class TankMover : public Mover {
 public:
  float mTankWidth = 136;
  float mTankHeight = 158;
  double lastTransTime = 0;  // The real time of its last teleport.

  Vec2 size() const final { return {mTankWidth, mTankHeight}; }
};

}  // namespace redoubt
