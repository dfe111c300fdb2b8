/*
 * Checks the real clock once a frame until the due time has come.
 */
#include "game/ui/common/real_time_wait.h"

#include "engine/system/time.h"

namespace redoubt {

Routine RealSeconds(double seconds) {
  const double due = Time::Real() + seconds;
  do {
    co_await NextFrame();
  } while (Time::Real() < due);
}

}  // namespace redoubt
