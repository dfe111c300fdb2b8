#pragma once

#include <string>
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

class Image;
class Text;
struct Sprite;
struct TalentItem;

// One talent of the talent panel. It keeps its secret until it has been learned.
class TalentItemScript final : public Component {
 public:
  TalentId mSign{};
  const TalentItem* config = nullptr;
  Ref<Image> mIcon;
  Ref<Object> wenhao;  // The question mark.
  Ref<Text> mName;     // Stays empty: names are for the tooltip.
  Ref<Text> mLevel;
  const Sprite* notSelectedSprite = nullptr;
  const Sprite* SelectedSprite = nullptr;

  void Init(const TalentItem& talent);
  void Refesh();
  std::string GetName() const;
  std::string GetDescription() const;

 private:
  int Level() const;
};

// Shows a talent's tooltip while its cell is held.
class TalentClickBtn final : public Component {
 public:
  Ref<TalentItemScript> script;
  Ref<Object> mDescription1;

  void Down();
  void Up();
};

}  // namespace redoubt
