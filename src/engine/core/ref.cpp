#include "engine/core/ref.h"

#include <deque>
#include <vector>

namespace redoubt {
namespace {

// The counters are reused but never freed, so a Ref can always read its own.
struct Lives {
  std::deque<uint64_t> counters;
  std::vector<uint64_t*> unused;
};

Lives& AllLives() {
  static auto* const lives = new Lives();
  return *lives;
}

}  // namespace

Tracked::Tracked() {
  Lives& lives = AllLives();
  if (lives.unused.empty()) lives.unused.push_back(&lives.counters.emplace_back());
  life_ = lives.unused.back();
  lives.unused.pop_back();
}

Tracked::~Tracked() {
  ++*life_;
  AllLives().unused.push_back(life_);
}

}  // namespace redoubt
