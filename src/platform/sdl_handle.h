#pragma once

#include <memory>

namespace redoubt {

template <auto Release>
struct SdlReleaser {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

// Owns an SDL object: SdlHandle<SDL_Surface, SDL_FreeSurface>.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlReleaser<Release>>;

}  // namespace redoubt
