/*
 * Opens the reward panel half a second after a player's bullet hits the box, unless the bullet is
 * Weak.
 */
#include "game/player/pickups/prop_box.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {

COMPONENT(PropBox) { FIELDS(mPropScene); }

void PropBox::OnEnable() { isShow = false; }

void PropBox::OnEnter(Trigger& other) {
  if (other.tag() != Tag::PlayerBullet) return;
  if (other.Require<PlayerBulletData>().mType != PlayerBulletType::Weak) OnShowBoxAward();
}

void PropBox::OnShowBoxAward() {
  if (isShow) return;
  // Set before the wait, so that another hit within the half second starts no second routine.
  isShow = true;
  Start(OpenPanel());
}

Routine PropBox::OpenPanel() {
  co_await Seconds(0.5);
  if (mPropScene) mPropScene->SetActive(true);
}

}  // namespace redoubt
