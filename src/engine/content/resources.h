#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

class Blueprint;
class Object;
struct SoundClip;
struct Sprite;

// The game's data by resource path. What is returned lives as long as the engine; a path that
// names nothing gives nothing, without a word.
class Resources {
 public:
  // "Config/map1"
  static std::optional<std::string> LoadText(std::string_view path);
  // "Prefabs/UI/Obstacles/Coin". A malformed template is logged and gives nothing.
  static const Blueprint* LoadTemplate(std::string_view path);
  // "Items/shield", under "Sprites/".
  static const Sprite* LoadSprite(std::string_view name);
  // "Audio/coin"
  static const SoundClip* LoadClip(std::string_view path);

  // Reads the templates below a folder over the next frames, so that none is read in mid-battle.
  static void WarmUp(const std::string& folder);
};

// Makes a template's objects under `parent` (none: top level), with the template's transform as
// the local one. The root is named after the file, followed by "(Clone)". If it is in the scene,
// the creation and enable hooks have run when this returns.
Object& Instantiate(const Blueprint& blueprint, Object* parent = nullptr);

// The same from a live object: the copy has its children, switches, local transform and designer
// fields. References into the original lead to the same place in the copy.
Object& Clone(const Object& original, Object* parent);

}  // namespace redoubt
