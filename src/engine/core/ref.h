#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/core/log.h"

namespace redoubt {

// The base of whatever a Ref can point to. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Ref;

  // A counter that outlives this object, and is raised when the object goes.
  uint64_t* life_;
};

// A reference to an object or a component that reads as empty once that is gone. It converts to
// and from a plain pointer, and is as cheap to copy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  requires std::is_pointer_v<Pointer> Ref(Pointer target) : target_(target) {
    if (target == nullptr) return;
    life_ = static_cast<const Tracked*>(target)->life_;
    born_ = *life_;
  }

  T* get() const { return life_ != nullptr && *life_ == born_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (get() == nullptr) Fatal("an empty reference was followed");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  const uint64_t* life_ = nullptr;
  uint64_t born_ = 0;
};

}  // namespace redoubt
