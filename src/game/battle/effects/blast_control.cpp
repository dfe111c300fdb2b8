#include "game/battle/effects/blast_control.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/object_manager.h"

namespace redoubt {

namespace {

constexpr auto kNeverHalved = std::to_array<std::string_view>(
    {"BaseBlast(Clone)", "DrumBlastA(Clone)", "Warning(Clone)", "Warning2(Clone)", "Warning6(Clone)"});

}  // namespace

COMPONENT(BlastControl) { FIELDS(mPlayPro, mSprite); }

void BlastControl::OnFirstFrame() {
  if (std::ranges::count(kNeverHalved, object().name()) == 0) object().SetScale({0.5F, 0.5F, 1});
}

void BlastControl::OnFrame() {
  mPlayTime += Time::Delta();
  if (mPlayPro <= mPlayTime) MyDestory();
}

void BlastControl::OnDisable() { mPlayTime = 0; }

void BlastControl::MyDestory() { ReturnToPool(object()); }

}  // namespace redoubt
