#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Text;

// The shop's ten fixed labels, whose texts it keeps itself. A layout may leave any of them out.
class ShopLanguage final : public Component {
 public:
  Ref<Text> text_destruction;
  Ref<Text> text_fireBullet;
  Ref<Text> text_pass;
  Ref<Text> text_barrage1;
  Ref<Text> text_barrage2;
  Ref<Text> text_shield;
  Ref<Text> text_infiniteFire;
  Ref<Text> text_missile;
  Ref<Text> text_reborn;
  Ref<Text> text_super;
  Ref<Object> noMoney;  // The notice that the rows' buttons show.

  void FlushText();

 private:
  void OnEnable() override { FlushText(); }
};

}  // namespace redoubt
