#pragma once

#include <string_view>
#include <type_traits>

#include "engine/content/resources.h"
#include "game/framework/singleton.h"

namespace redoubt {

// Loads a SoundClip, a Sprite or a template (Blueprint) by its resource path.
class QV_ResourceManager : public QV_Singleton<QV_ResourceManager> {
 public:
  // Nothing when the path names no such resource.
  template <class T>
  const T* Load(std::string_view path) const {
    if constexpr (std::is_same_v<T, SoundClip>) {
      return Resources::LoadClip(path);
    } else if constexpr (std::is_same_v<T, Sprite>) {
      return Resources::LoadSprite(path);
    } else {
      return Resources::LoadTemplate(path);
    }
  }
};

}  // namespace redoubt
