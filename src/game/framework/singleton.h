#pragma once

#include "engine/engine.h"

namespace redoubt {

// The base of a plain object of which there is one, made on first use, for the whole run.
template <class T>
class QV_Singleton {
 public:
  QV_Singleton(const QV_Singleton&) = delete;
  QV_Singleton& operator=(const QV_Singleton&) = delete;

  static T& Instance() { return Engine::Local<T>(); }

 protected:
  QV_Singleton() = default;
  ~QV_Singleton() = default;
};

}  // namespace redoubt
