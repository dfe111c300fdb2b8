/*
 * Runs the common life of a pick-up. OnEnable draws a random drift and bounce and keeps the
 * trigger off for a delay, Move advances the pop by one frame, and the contact handlers note
 * whether the player is on it. Derived classes call Move from their own frame and then ask
 * IsTaken.
 */
#include "game/player/pickups/ability_parent.h"

#include <algorithm>
#include <array>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/battle/grid.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"

namespace redoubt {

namespace {

constexpr float kPopSeconds = 2;
// The bounce takes the first second, in five slices with these factors.
constexpr std::array<float, 5> kBounce{-10, 6, -6, 2, -2};
constexpr size_t kSlicesKeptInside = 3;

}  // namespace

COMPONENT(AbilityParent) {
  FIELDS(enableDelay);
  HANDLERS(EnableItem);
}

void AbilityParent::OnEnable() {
  mDeltaX = static_cast<float>(Random::FromNewId().Range(100, 160));
  mDectionX = static_cast<float>(Random::FromClock().Range(0, 2));
  mDeltaY = static_cast<float>(Random::FromNewId().Range(-80, 80));
  collider2d = &Require<Trigger>();
  collider2d->SetEnabled(false);
  CallAfter("EnableItem", enableDelay);
}

void AbilityParent::OnDisable() {
  // A delay left over from this life could otherwise switch the trigger on too early in the next.
  CancelCalls("EnableItem");
  mMoveTime = 0;
}

void AbilityParent::EnableItem() { collider2d->SetEnabled(true); }

void AbilityParent::Move() {
  const float delta = Time::Delta();
  mMoveTime += delta;
  if (mMoveTime > kPopSeconds) {
    mCanGet = true;
  } else {
    if (mMoveTime <= 1) {
      // At 0.5 seconds this is slice 2, with factor -6, so a mDeltaY of 50 moves it at -300 a
      // second. The min is for a clock of exactly 1, which would give 5, one past the end.
      const size_t slice =
          std::min(static_cast<size_t>(mMoveTime * kBounce.size()), kBounce.size() - 1);
      mPosY += kBounce[slice] * mDeltaY * delta;
      if (slice < kSlicesKeptInside)
        mPosY = std::clamp(mPosY, -grid::kThrowLimit.y, grid::kThrowLimit.y);
    }
    mPosX = mDectionX == 0 ? std::min(mPosX + mDeltaX * delta, grid::kThrowLimit.x)
                           : std::max(mPosX - mDeltaX * delta, -grid::kThrowLimit.x);
  }
  // The two fields own the position, so a spawner has to fill them as well as place the object.
  object().SetPosition({mPosX, mPosY});
}

void AbilityParent::ResetData() {
  mMoveTime = 0;
  mCanGet = false;
  mGet = false;
}

void AbilityParent::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player) mGet = true;
}

void AbilityParent::OnExit(Trigger& other) {
  if (other.tag() == Tag::Player) mGet = false;
}

void AbilityParent::PlayPickUpSound() const { PlaySound("吃到道具"); }

}  // namespace redoubt
