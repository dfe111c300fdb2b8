#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/battle/box.h"
#include "game/battle/obstacle_type.h"

namespace redoubt {

// The record of a block: a brick, stone, iron, a base wall, the prop box or a spiked ball.
class ObstaclesData final : public Component {
 public:
  static constexpr int kNoItem = -1;

  float mHp = 2;
  float mWidth = 123;
  float mHeight = 123;
  float mMaxHp = 0;
  int mHitTime = 10;  // Hits left for a coin brick or the prop box.
  ObstacleType mType = ObstacleType::Brick;
  float mSizeChangeTime = 0;  // The clock of the hit pulse.
  float mSizeNum = 1;
  bool mIsSizeChange = false;
  int mAddMoney = 1;
  float mDamage = 1;
  int needDamage = 1;  // The least damage that counts on stone, iron and base walls.
  std::string mBreakAnimationName;
  Ref<Object> mNormal;
  Ref<Object> mBreak;
  Ref<Object> mStone;
  Ref<Object> mIron;
  ObstacleType benhanced = ObstacleType::BaseWall;  // Stone or iron: it looks like that.
  int mItem = kNoItem;                              // The index of the item that it hides.

  Box box() const { return {object().position().xy(), {mWidth, mHeight}}; }

  // Makes it like a new one.
  void DataReset();
  // Heals it and gives it a kind. Stone and iron keep theirs.
  void SetType(ObstacleType type);
  void SetEnhanced(ObstacleType look) { benhanced = look; }
  // Heals a wall of the base's ring and makes it stone, iron or a plain wall, whatever it was.
  void SetWallType(ObstacleType type);

  // Takes a hit from whatever carries the trigger.
  void BeAtt(Trigger& other);
  // Whether a touch of what carries the trigger would cost it hit points or hits.
  bool HurtBy(const Trigger& other) const;
  // Cracks now and breaks after `time`. The ramming tank runs this.
  Routine BePlayerAtt(float time);

  void CreateOneCoin();
  void CreateAllCoin();

  // Breaks, and leaves behind what it holds.
  void MyDestory();
  // Leaves the field without a trace.
  void DestoryOb();

 private:
  enum class Look { Whole, Cracked, Stone, Iron };

  // What the template says, for each new life.
  struct AsNew {
    ObstacleType type{};
    int hitTime = 0;
    int needDamage = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnEnter(Trigger& other) override { BeAtt(other); }

  void StartPulse();
  void Pulse();
  void UpdateLook();
  void Show(Look look);
  void DropContents();

  AsNew as_new_;
  Look look_ = Look::Whole;
  int life_ = 0;  // How often it has been placed.
};

}  // namespace redoubt
