#pragma once

#include <optional>

#include "engine/host/save_store.h"
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

class Text;

// Tells the player over whatever the scene shows, menus, battle and panels alike, that their
// progress is not being kept, where and why, for as long as that lasts. It takes no touches, so
// play goes on under it.
class SaveNotice final : public Component {
 public:
  Ref<Object> banner;
  Ref<Text> folder;
  Ref<Text> reason;

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }
  void Show();

  std::optional<SaveStore::Failure> shown_;
  LanguageId language_ = LanguageId::NotChosen;
};

}  // namespace redoubt
