#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class CreateMap;
class EnterNextBarrier;
class Text;

// The win panel: on to the next stage, the same stage again, or back to the start screen.
class WinLose final : public Component {
 public:
  Ref<Object> sp_win;  // The headings.
  Ref<Object> sp_lose;
  Ref<CreateMap> createMap;
  Ref<EnterNextBarrier> enterNextBarrier;
  Ref<Object> black;  // Covers the view before leaving.
  Ref<Object> show1;  // The caption and the poster of an ordinary stage.
  Ref<Object> image1;
  Ref<Object> show2;  // Those of a box stage.
  Ref<Object> image2;
  Ref<Text> stageText;
  Ref<Text> nextText;

  void Win(bool isWin);
  void Next();
  void Restart();
  void Exit();

 private:
  void OnEnable() override;
  bool HasNextStage() const;
  // Reports the stage that was won, and builds that of `map_id`.
  void Play(int map_id);
};

}  // namespace redoubt
