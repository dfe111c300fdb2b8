/*
 * Changes a picture's color and the pressed flag together in Tint, whether a pointer event or a
 * bound handler calls.
 */
#include "game/ui/common/press_tint.h"

#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace redoubt {

namespace {
constexpr Color kPressed{0.8F, 0.8F, 0.8F, 1};
}  // namespace

COMPONENT(PressTint) { HANDLERS(Down, Up, Leave, Enter); }

void PressTint::Down() { Tint(true, kPressed); }

void PressTint::Up() { Tint(false, kWhite); }

// Passes mIsDown back unchanged, so a finger that slides off and returns still counts as holding,
// and Enter darkens the picture again.
void PressTint::Leave() { Tint(mIsDown, kWhite); }

void PressTint::Enter() {
  if (mIsDown) Down();
}

void PressTint::OnPress(Vec2) {
  const Button* button = Get<Button>();
  if (button == nullptr || button->interactable) Down();
}

Image* PressTint::TintedImage() const { return Get<Image>(); }

void PressTint::Tint(bool down, Color color) {
  Image* image = TintedImage();
  // Without a picture mIsDown stays as it was, too.
  if (image == nullptr) return;
  image->color = color;
  mIsDown = down;
}

}  // namespace redoubt
