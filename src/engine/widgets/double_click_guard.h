#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/system/screen.h"

namespace redoubt {

// Keeps the later presses of a double or triple click from reaching what lay beneath a dialog
// that the first one closed. Once the widget that took a press has left the scene, within a double
// click's time of its release (at once, or when its click sound has played), a press at that spot
// within a double click's time reaches no widget that was there at the first press, beneath the
// spot or a finger's breadth beside it, nor the field below the widgets; each press so held back
// holds the spot as long again, as a triple click goes on. A dialog that opened since takes such a
// press as usual. When the press has changed the scene, nothing of the new one does.
class DoubleClickGuard {
 public:
  // SDL's double click: half a second, of real time, which runs while the game stands still,
  static constexpr double kTime = 0.5;
  // and 32 pixels of the 540 x 960 window, a thirtieth of its height, here in the Screen's units:
  // about 5 mm of a phone's screen, where a finger's second tap lands.
  static constexpr float kReach = Screen::kHeight / 30.0F;

  // Whether a finger that comes down at a point of the Screen reaches `target`, the widget there
  // (none: the field below the widgets).
  bool Admits(Vec2 point, const Object* target, double now);
  // A press that was admitted: the widget that took it (none: the field), and every widget of the
  // scene at that moment.
  void Pressed(int finger, Vec2 point, Object* pressed, std::span<Object* const> present);
  void Released(int finger, double now);
  // Looks whether the widget of the latest press has left the scene.
  void Notice(double now);

 private:
  struct Press {
    int finger = 0;
    Vec2 point;
    Ref<Object> pressed;
    std::vector<Ref<Object>> present;
    Ref<Object> scene;               // The top of the scene that it was in.
    std::optional<double> released;  // None while the finger is down.
  };
  // Where presses are held back, and until when.
  struct Shield {
    Vec2 point;
    double until = 0;
  };

  bool WasThere(const Object* target) const;

  std::optional<Press> latest_;
  std::optional<Shield> shield_;
};

}  // namespace redoubt
