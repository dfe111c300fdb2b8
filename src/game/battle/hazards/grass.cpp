/*
 * Makes a patch of grass sway while tanks are in it, and removes it when something that burns it
 * makes contact. Entering tanks are listed and start the animation, and the frame update stops it
 * once the list is empty. Whatever disables the patch also takes it out of the collision world.
 */
#include "game/battle/hazards/grass.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/battle/collision_world.h"
#include "game/battle/effects/blasts.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {

namespace {

bool BurnsGrass(const Trigger& other) {
  const Tag tag = other.tag();
  if (tag != Tag::PlayerBullet) {
    return tag == Tag::MineFlame || tag == Tag::ElectroTornado || tag == Tag::Stabball;
  }
  // Of the player's bullets, only these two types burn grass; the other burners are told by their
  // tag alone.
  const PlayerBulletType type = other.Require<PlayerBulletData>().mType;
  return type == PlayerBulletType::Fire || type == PlayerBulletType::Fragment;
}

}  // namespace

COMPONENT(GrassAnimation) { FIELDS(mSprite); }

void GrassAnimation::OnCreate() {
  sway_ = &mSprite->Require<AnimationPlayer>();
  sway_->speed = 0;
}

// Burnt, blown away or cleared with the field: it hides nothing any more.
void GrassAnimation::OnDisable() {
  if (auto* world = MyCollider2DClass::Existing()) world->RemoveGrass(object());
}

void GrassAnimation::OnFrame() {
  if (mTanks.empty()) sway_->speed = 0;
}

void GrassAnimation::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player || other.tag() == Tag::Amy) {
    sway_->Play("Grass1");
    sway_->speed = 1;
    mTanks.emplace_back(&other.object());
  } else if (object().active() && BurnsGrass(other)) {
    // A patch that is already inactive doesn't get here, so a second burner can't blast and pool
    // it again.
    SpawnBlast(Blast::BurningGrass, object());
    ReturnToPool(object());
  }
}

void GrassAnimation::OnExit(Trigger& other) { std::erase(mTanks, &other.object()); }

}  // namespace redoubt
