#pragma once

#include <array>
#include <string>
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Text;
struct Sprite;

// The bubble that gives a talent's name and description.
class HpTalentDescripiton final : public Component {
 public:
  Ref<Text> mText;
  Ref<Text> mText1;
  Ref<Image> background;
  std::array<const Sprite*, 2> bgimage{};
  bool mCanTime = false;  // It is about to hide.
  float mTime = 0;

  // Shows it at row `y` of the grid, on `bgimage[picindex]`, mirrored with `bclip`.
  void ShowTips(const std::string& text1, const std::string& text2, int picindex, bool bclip,
                int y);
  // Hides it after a while.
  void HideTips() { mCanTime = true; }

 private:
  void OnFrame() override;
};

}  // namespace redoubt
