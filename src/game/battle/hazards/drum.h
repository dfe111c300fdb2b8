#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class DrumBeAttData;
class ObstaclesData;

// The record of an explosive drum: the box with which it blocks.
class DrumData final : public Component {
 public:
  float mWidth = 100;
  float mHeight = 90;
  Ref<DrumBeAttData> beatt;

  void DataReset();
};

// A drum's hit part: it holds the hit points and sets the drum off.
class DrumBeAttData final : public Component {
 public:
  float mHp = 1;
  Ref<Object> mDrumAttData;
  Ref<Object> mDrum;

  // Caught in another drum's blast: it goes off on the next frame.
  void Ignite();
  void MyDestory();
  void DestoryOb();

 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;

  double ignited_at_ = -1;  // Game time.
};

// A drum's blast area: it keeps track of what is inside, to destroy it.
class DrumAttData final : public Component {
 public:
  std::vector<Ref<Object>> mPlayerTanks;  // The player's tank and its allies.
  std::vector<Ref<Object>> mAmyTanks;     // Enemy tanks and turrets.
  std::vector<Ref<ObstaclesData>> mObstacles;
  std::vector<Ref<Object>> mGrass;
  std::vector<Ref<DrumBeAttData>> mDrums;

  void Boom();

 private:
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;
  void Track(const Trigger& other, bool inside);
};

}  // namespace redoubt
