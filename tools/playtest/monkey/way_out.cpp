#include "playtest/monkey/way_out.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "platform/headless_platform.h"
#include "playtest/driver.h"
#include "playtest/monkey/hands.h"
#include "playtest/monkey/situation.h"

namespace redoubt {
namespace {

constexpr int kFinger = 8;
// A press has taken effect when the controls have stayed as they are for a few frames, but not
// before the clicks that wait for their sound or the cover that comes before a battle.
constexpr int kShortestSettle = 15;
constexpr int kStillFrames = 4;
constexpr int kLongestSettle = 60;
// Far more than the menus have, so that reaching them means that the states never come back.
constexpr size_t kMostStates = 300;
constexpr int kMostPresses = 6000;

std::string NameOf(const std::string& control) {
  return control.empty() ? "the back key" : control;
}

}  // namespace

WayOutSearch::WayOutSearch(Driver& game, std::function<void()> frame)
    : game_(game), frame_(std::move(frame)) {}

bool WayOutSearch::Run() {
  scene_ = Scenes::ActiveName();
  if (Settle(kShortestSettle)) return true;
  for (int here = Observe();;) {
    const int move = NextMove(here);
    // The game may still be on its way out by itself.
    if (move < 0) return Settle(kLongestSettle);
    if (presses_ >= kMostPresses || states_.size() >= kMostStates) {
      gave_up_ = true;
      return false;
    }
    Make(states_[here].moves[move]);
    if (Settle(kShortestSettle)) return true;
    const int there = Observe();
    states_[here].moves[move].leadsTo = there;
    here = there;
  }
}

std::string WayOutSearch::Report() const {
  std::string report =
      Concat(gave_up_ ? "gave up after " : "tried all ", states_.size(), " states that ", presses_,
             " presses reached from the first; in each, what led where:");
  for (size_t i = 0; i < states_.size(); ++i) {
    report += Concat("\n  state ", i + 1, " (", states_[i].screens, "):");
    for (const Move& move : states_[i].moves) {
      report += Concat(" ", NameOf(move.control), " > ",
                       move.leadsTo < 0 ? "untried" : Concat(move.leadsTo + 1), ";");
    }
  }
  return report;
}

bool WayOutSearch::Settle(int shortest) {
  std::string last;
  int still = 0;
  for (int frame = 1; frame <= kLongestSettle; ++frame) {
    game_.platform().videos().CloseEarly();
    frame_();
    if (Scenes::ActiveName() != scene_) return true;
    if (frame < shortest - kStillFrames) continue;
    std::string now = ReadControls();
    still = now == last ? still + 1 : 0;
    last = std::move(now);
    if (frame >= shortest && still >= kStillFrames) break;
  }
  return false;
}

std::string WayOutSearch::ReadControls() {
  controls_.clear();
  std::map<std::string, int> seen;
  std::string key;
  for (Object* object : ReachableControls()) {
    std::string name = object->Path();
    // The cells of a list share their paths.
    if (const int earlier = seen[name]++; earlier > 0) name += Concat(" #", earlier + 1);
    if (const auto* button = object->Get<Button>(); button != nullptr && !button->interactable) {
      name += " (off)";
    }
    key += name + '\n';
    controls_.push_back({std::move(name), object});
  }
  return key;
}

int WayOutSearch::Observe() {
  std::string key = ReadControls();
  const auto known = std::ranges::find(states_, key, &State::controls);
  if (known != states_.end()) return static_cast<int>(known - states_.begin());

  State& state = states_.emplace_back(State{.controls = std::move(key)});
  for (const std::string& screen : ShownScreens()) {
    state.screens += Concat(state.screens.empty() ? "" : " ", screen);
  }
  // The back key first, as it closes every panel.
  state.moves.emplace_back();
  for (const Control& control : controls_) state.moves.push_back({.control = control.name});
  return static_cast<int>(states_.size()) - 1;
}

int WayOutSearch::NextMove(int here) const {
  // The first move on the shortest known way from here to each state, or -1 for here itself.
  constexpr int kUnreached = -2;
  std::vector<int> first(states_.size(), kUnreached);
  first[here] = -1;
  for (std::deque<int> queue{here}; !queue.empty(); queue.pop_front()) {
    const std::vector<Move>& moves = states_[queue.front()].moves;
    for (size_t move = 0; move < moves.size(); ++move) {
      const int to = moves[move].leadsTo;
      if (to < 0 || first[to] != kUnreached) continue;
      first[to] = queue.front() == here ? static_cast<int>(move) : first[queue.front()];
      queue.push_back(to);
    }
  }
  for (size_t state = 0; state < states_.size(); ++state) {
    if (first[state] == kUnreached) continue;
    const std::vector<Move>& moves = states_[state].moves;
    const auto untried = std::ranges::find(moves, -1, &Move::leadsTo);
    if (untried == moves.end()) continue;
    return first[state] >= 0 ? first[state] : static_cast<int>(untried - moves.begin());
  }
  return -1;
}

void WayOutSearch::Make(const Move& move) {
  ++presses_;
  game_.platform().videos().CloseEarly();
  if (move.control.empty()) {
    game_.KeyDown(Key::Back);
    game_.KeyUp(Key::Back);
    return;
  }
  const auto control = std::ranges::find(controls_, move.control, &Control::name);
  game_.Press(Driver::PointOf(*control->object), kFinger);
  game_.Release(kFinger);
}

}  // namespace redoubt
