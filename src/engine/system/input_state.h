#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/system/input.h"
#include "engine/widgets/double_click_guard.h"
#include "engine/widgets/widget_input.h"

namespace redoubt {

// What stands behind Input: turns the platform's events into this frame's touches and keys, and
// passes them on to the widgets.
class InputState {
 public:
  static InputState& Get();

  void BeginFrame();

 private:
  friend class Input;

  void AgeTouches();
  bool MustWait(const InputEvent& event);
  void Take(const InputEvent& event);
  void TakeFinger(const InputEvent& event);
  void LiftEverything();
  Touch* TouchOf(int64_t platform_finger);

  std::deque<InputEvent> waiting_;
  std::vector<Touch> touches_;
  std::vector<int64_t> platform_fingers_;  // By the numbers of the touches.
  Vec2 pointer_;
  std::vector<Key> pressed_;
  std::string typed_;
  WidgetInput widgets_;
  DoubleClickGuard double_clicks_;
};

}  // namespace redoubt
