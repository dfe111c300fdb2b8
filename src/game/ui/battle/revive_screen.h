#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Text;

// The revive screen, which gives the player fifteen seconds of real time to buy another life.
class EndScene final : public Component {
 public:
  int mRebornTime = 0;   // Revivals since the battle scene was loaded.
  bool mIsShow = false;  // A fail sequence is running.
  Ref<Object> mMap;
  Ref<Object> mPlayerTank;
  Ref<Object> mBase;
  Ref<Object> mCamera;
  Ref<Object> mRebornBG;
  std::string mObjName;  // The template of the base's walls.
  Ref<Text> title;
  Ref<Text> leftText;
  bool bCanCal = true;  // The countdown is watched.
  bool bShowAD = true;
  double leftTime = 0;  // The deadline, in real time.

  void ReShow();
  // Revives the tank, the base and its walls, and resumes the battle.
  void Reborn();
  // The screen is up and the run has not ended.
  bool IsOffering() const { return object().active() && !ended_; }
  // Gives the run up and leaves the battle; only the first way of ending it counts.
  void EndRun();

 private:
  void OnEnable() override;
  void OnFirstFrame() override { mIsShow = false; }
  void OnFrame() override;

  bool ended_ = false;
};

}  // namespace redoubt
