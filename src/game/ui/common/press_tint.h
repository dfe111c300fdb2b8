#pragma once

#include "engine/widgets/pointer_target.h"

namespace redoubt {

class Image;

// Darkens a button's picture while a finger holds it. It hears the finger by itself, so a template
// need not bind the four handlers.
class PressTint : public PointerTarget {
 public:
  bool mIsDown = false;

  void Down();
  void Up();
  void Leave();
  void Enter();

  void OnPress(Vec2 point) override;
  void OnCross(bool inside) override { inside ? Enter() : Leave(); }
  void OnRelease(bool) override { Up(); }

 protected:
  // The picture to tint; with none the handlers do nothing.
  virtual Image* TintedImage() const;

 private:
  void Tint(bool down, Color color);
};

}  // namespace redoubt
