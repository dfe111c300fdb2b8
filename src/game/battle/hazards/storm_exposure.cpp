/*
 * Keeps a clock for each storm in contact and turns it into damage ticks. The two lists run in
 * parallel, so an index must mean the same storm in both, and TickStorms has to be called once a
 * frame.
 */
#include "game/battle/hazards/storm_exposure.h"

#include <algorithm>

#include "engine/contact/trigger.h"
#include "engine/system/time.h"
#include "game/battle/hazards/storm.h"
#include "game/framework/tags.h"

namespace redoubt {

namespace {

// One tick is due at once, and the second comes early.
constexpr float kClockOnEntry = 1.4F;

}  // namespace

void StormExposure::EnterStorm(const Trigger& other) {
  if (other.tag() != Tag::ElectroTornado) return;
  mElectroTornado.emplace_back(other.Get<ElectroTornado>());
  mBeAttTime.push_back(kClockOnEntry);
}

void StormExposure::LeaveStorm(const Trigger& other) {
  if (other.tag() != Tag::ElectroTornado) return;
  const auto storm =
      std::find(mElectroTornado.begin(), mElectroTornado.end(), other.Get<ElectroTornado>());
  if (storm == mElectroTornado.end()) return;
  // The clock goes first, while the iterator that gives its index is still valid.
  mBeAttTime.erase(mBeAttTime.begin() + (storm - mElectroTornado.begin()));
  mElectroTornado.erase(storm);
}

void StormExposure::ClearStorms() {
  mElectroTornado.clear();
  mBeAttTime.clear();
}

std::vector<float> StormExposure::TickStorms() {
  std::vector<float> ticks;
  for (size_t i = 0; i < mElectroTornado.size(); ++i) {
    mBeAttTime[i] += Time::Delta();
    // At most one tick falls due per frame and storm. A new clock passes at 1.4, keeps 0.4, and
    // needs 0.6 s more.
    if (mBeAttTime[i] < 1) continue;
    mBeAttTime[i] -= 1;
    // An empty reference deals no damage, though its clock runs on.
    if (const ElectroTornado* storm = mElectroTornado[i]) ticks.push_back(storm->mDamage);
  }
  return ticks;
}

}  // namespace redoubt
