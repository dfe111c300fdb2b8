/*
 * Collects the scripts that SHOTS registers during static initialization and lists them by name,
 * as the order of registration across source files is not fixed.
 */
#include "playtest/shots.h"

#include <algorithm>

namespace redoubt {
namespace {

std::vector<ShotScript>& Listed() {
  // Being local, it is built by the first call, whichever file's initializer makes it.
  static std::vector<ShotScript> scripts;
  return scripts;
}

}  // namespace

bool AddShotScript(ShotScript script) {
  Listed().push_back(std::move(script));
  return true;
}

std::vector<ShotScript> ShotScripts() {
  std::vector<ShotScript> scripts = Listed();
  std::ranges::sort(scripts, {}, &ShotScript::name);
  return scripts;
}

}  // namespace redoubt
