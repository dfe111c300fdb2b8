/*
 * Checks the player's language on each frame, and looks the text up again only when it has
 * changed.
 */
#include "game/ui/common/localized_text.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(LocalizedText) { FIELDS(key); }

void LocalizedText::OnFrame() {
  if (shown_ != PlayerData::Instance().mLanguage) Translate();
}

void LocalizedText::Translate() {
  // Recorded even for an empty key, so that OnFrame() does not come back here on each frame.
  shown_ = PlayerData::Instance().mLanguage;
  if (!key.empty()) Require<Text>().text = Localized(key);
}

}  // namespace redoubt
