/*
 * Picks the sprite by the director's mNowBarrier, or takes the first without a director; a number
 * outside the list leaves the picture unchanged.
 */
#include "game/battle/looks/chapter_look.h"

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/director.h"

namespace redoubt {

COMPONENT(ChapterLook) { FIELDS(sprites); }

void ChapterLook::OnEnable() {
  const int chapter = CreateMap::instance ? CreateMap::instance->mNowBarrier : 0;
  if (chapter >= 0 && chapter < std::ssize(sprites))
    Require<SpriteView>().sprite = sprites[chapter];
}

}  // namespace redoubt
