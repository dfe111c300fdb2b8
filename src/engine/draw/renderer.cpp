/*
 * Draws the scene in three stages: walk, sort and draw. Visit gives each visible object a setting,
 * which its running components can change while they queue graphics, and hands the result down to
 * the children. Items refer to settings by index, since the vector grows during the walk.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <limits>

#include "engine/draw/camera.h"
#include "engine/draw/glide.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/host/viewport.h"
#include "engine/scene/world.h"

namespace redoubt {
namespace {

constexpr int kWidgetLayer = std::numeric_limits<int>::max();
// The depth at the root. Greater y is drawn first, so sprites without a Standing object above them
// come first in their layer.
constexpr float kBehindAll = std::numeric_limits<float>::max();

}  // namespace

void Renderer::DrawScene(Canvas& canvas) {
  const Camera* camera = Camera::Main();
  centre_ = Camera::ViewCentre() + (camera != nullptr ? Glide::ShiftOf(camera->object()) : Vec2());
  settings_.clear();
  items_.clear();
  Visit(World::Get().sceneRoot(), {nullptr, 1, kBehindAll, {}, {}});
  // The sort must be stable: widgets, and sprites of equal depth, keep the order of the tree.
  std::ranges::stable_sort(items_, [this](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.layer != kWidgetLayer && settings_[a.setting].y > settings_[b.setting].y;
  });

  const Rect view = Rect::Around({}, Camera::ViewSize());
  canvas.BeginFrame();
  if (camera != nullptr && camera->background.a > 0) {
    canvas.Draw(Quad{.origin = view.min,
                     .across = {view.size().x, 0},
                     .up = {0, view.size().y},
                     .tint = camera->background});
  }
  // The field pans by whole pixels, or things that stand still would tremble against each other.
  const float density = Viewport(Engine::platform().WindowPixels()).pixelsPerUnit;
  // At 2 pixels per unit, a centre of 1.3 is 2.6 pixels, rounds to 3 and becomes 1.5.
  const Vec2 field_centre =
      Vec2{std::round(centre_.x * density), std::round(centre_.y * density)} / density;
  std::optional<Rect> clip;
  for (const Item& item : items_) {
    const Setting& setting = settings_[item.setting];
    if (setting.clip != clip) canvas.SetClip(clip = setting.clip);
    Affine to_view = setting.object->toWorld();
    // Widgets use the exact centre. For those below the camera its movement and glide then cancel
    // out, and they stay still on the screen.
    to_view.origin =
        to_view.origin + setting.shift - (item.layer == kWidgetLayer ? centre_ : field_centre);
    item.graphic->Draw({canvas, to_view, setting.opacity, clip.value_or(view)});
  }
  if (clip) canvas.SetClip(std::nullopt);
  canvas.EndFrame();
}

void Renderer::Visit(const Object& object, Setting setting) {
  setting.object = &object;
  setting.opacity *= std::min(object.opacity(), 1.0F);
  // Leaves out everything below the object too.
  if (!object.activeInScene() || setting.opacity <= 0) return;

  settings_.push_back(setting);
  for (const auto& component : object.components()) {
    if (component->running()) component->OnDraw(*this);
  }
  // Read back, as the components may have shifted, clipped or set the depth of the stored copy,
  // and the children inherit that.
  setting = settings_.back();
  for (const Object* child : object.children()) Visit(*child, setting);
}

void Renderer::AddSprite(const Graphic& sprite, int layer) {
  if (sprite.color.a > 0) items_.push_back({&sprite, settings_.size() - 1, layer});
}

void Renderer::AddWidget(const Graphic& widget) { AddSprite(widget, kWidgetLayer); }

void Renderer::ShiftBy(Vec2 shift) {
  Setting& setting = settings_.back();
  setting.shift += shift;
  // The depth moves with the picture. StandAt adds the shift as well, so the two can come in
  // either order.
  setting.y += shift.y;
}

void Renderer::ClipToBox() {
  Setting& setting = settings_.back();
  const Rect box = setting.object->toWorld().Apply(setting.object->box()).Bounds();
  // Takes the shift so far; a later ShiftBy on the same object doesn't move the clip.
  const Vec2 offset = setting.shift - centre_;
  setting.clip = Rect{box.min + offset, box.max + offset};
}

}  // namespace redoubt
